/*
 * Binds a timeline's JSON to widgets and poses them for a given time. The constructor resolves
 * each target to nodes and makes a role for every motion of every node, with puppets that the
 * TimelineSet shares among its timelines. show() works out the pose from the elapsed time alone
 * and keeps no state between calls. check() parses the same definitions without any widgets, so
 * that faulty ones are found before playing.
 */
#include "engine/ui/layout/Timeline.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/Log.h"
#include "engine/scene/content/Fields.h"
#include "engine/ui/layout/TimelineSet.h"

namespace engine {
namespace {

constexpr std::string_view kReversePrefix = "reverse ";

bool isSetting(std::string_view key) {
    return key == "loop" || key == "autoplay" || key == "duration";
}

/// The timeline's object, or that of the one it reverses.
const Json& definitionOf(const Json& timelines, std::string_view name) {
    // The name must exist, as the result of the search is used unchecked.
    const Json& entry = *timelines.find(name);
    if (entry.is_object()) return entry;
    const auto text = entry.get<std::string>();
    // An entry that is text, such as "reverse open", stands for the object "open" played
    // backwards. It must lead straight to an object, so a reversed timeline cannot be reversed
    // again.
    const auto forward =
        text.starts_with(kReversePrefix) ? timelines.find(text.substr(kReversePrefix.size())) : timelines.end();
    if (forward == timelines.end() || !forward->is_object()) throwUnknown("timeline", text);
    return *forward;
}

void collectByPrefix(Node& parent, std::string_view prefix, std::vector<Node*>& found) {
    for (Node* child : parent.children()) {
        // The search does not go below a match, so a matching widget inside another is left out.
        // Unnamed nodes never match, not even the empty prefix of a lone "*", but their children
        // are searched.
        if (!child->name().empty() && child->name().starts_with(prefix)) {
            found.push_back(child);
        } else {
            collectByPrefix(*child, prefix, found);
        }
    }
}

/// A prefix may match nothing, as in a list that is still empty; a name must exist.
std::vector<Node*> findTargets(Node& root, std::string_view target) {
    if (target == ".") return {&root};
    std::vector<Node*> found;
    if (!target.ends_with('*')) {
        if (Node* node = root.find(target)) return {node};
        reportMissing("widget", target);
        return found;
    }
    target.remove_suffix(1);
    const size_t slash = target.rfind('/');
    if (slash == target.npos) {
        collectByPrefix(root, target, found);
    } else {
        for (Node* parent : findTargets(root, target.substr(0, slash))) {
            collectByPrefix(*parent, target.substr(slash + 1), found);
        }
    }
    return found;
}

}  // namespace

Timeline::Timeline(TimelineSet& set, std::string_view name, Node& root)
    : reversed_(set.definitions().find(name)->is_string()) {
    const Json& definition = definitionOf(set.definitions(), name);
    for (const auto& [target, motions] : definition.get_ref<const Json::object_t&>()) {
        if (!isSetting(target)) addRoles(target, motions, root, set);
    }
    Fields settings(definition, {});
    // By now addRoles() has stretched the duration to the end of the last motion. A "duration" in
    // the file replaces that, even if it is shorter.
    duration_ = settings.seconds("duration").value_or(duration_);
    loops_ = settings.flag("loop").value_or(false);
}

// Needs no widgets, so a target that names none is not noticed here, only when a timeline is
// bound.
void Timeline::check(const Json& timelines) {
    // Any size serves, as long as an expression may divide by it.
    const Variables sample{.parent = {1, 1}};
    for (const auto& timeline : timelines.get_ref<const Json::object_t&>()) {
        within(fmt::format("timeline \"{}\"", timeline.first), [&] {
            const Json& definition = definitionOf(timelines, timeline.first);
            Fields settings(definition, sample);
            settings.seconds("duration");
            settings.flag("loop");
            settings.flag("autoplay");
            for (const auto& role : definition.get_ref<const Json::object_t&>()) {
                if (isSetting(role.first)) continue;
                within(fmt::format("widget \"{}\"", role.first), [&] {
                    for (const Json& motion : oneOrMany(role.second)) Motion::parse(motion, sample);
                });
            }
        });
    }
}

void Timeline::addRoles(std::string_view target, const Json& motions, Node& root, TimelineSet& set) {
    const std::vector<Node*> nodes = findTargets(root, target);
    Variables variables{.count = static_cast<int>(nodes.size())};
    for (Node* node : nodes) {
        // The count and the rising index let an expression differ from widget to widget, for
        // instance to stagger delays. The index moves on per widget, not per motion. A node
        // without a parent is measured by its own size.
        variables.parent = (node->parent() ? node->parent() : node)->size();
        for (const Json& motion : oneOrMany(motions)) {
            roles_.push_back({set.puppetOf(*node), Motion::parse(motion, variables)});
            duration_ = std::max(duration_, roles_.back().motion.end());
        }
        ++variables.index;
    }
}

// A widget with several motions appears once for each of them.
std::vector<Node*> Timeline::widgets() const {
    std::vector<Node*> widgets;
    for (const Role& role : roles_) {
        if (Node* node = role.puppet->node()) widgets.push_back(node);
    }
    return widgets;
}

void Timeline::show(double elapsed) const {
    // With a duration of 2, an elapsed time of 5 shows 1 in a loop and 2 otherwise. The check for
    // 0 avoids a remainder by zero, which is not a number.
    double time = loops_ && duration_ > 0 ? std::fmod(elapsed, duration_) : std::min(elapsed, duration_);
    if (reversed_) time = duration_ - time;
    // Of a widget's motions the latest that has begun counts, or else the first that is still to come.
    // Reverse iterators, since clang 14 cannot compile a reversed view of this standard library.
    for (auto role = roles_.rbegin(); role != roles_.rend(); ++role) {
        if (time < role->motion.delay) role->puppet->pose(role->motion, time, elapsed);
    }
    for (const Role& role : roles_) {
        if (time >= role.motion.delay) role.puppet->pose(role.motion, time, elapsed);
    }
}

}  // namespace engine
