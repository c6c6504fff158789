/*
 * Answers questions about a layout's timelines by name, and hands out one puppet for each living
 * widget, so that all timelines moving a widget work on the same one.
 */
#include "engine/ui/layout/TimelineSet.h"

#include <algorithm>

#include "engine/scene/content/Json.h"

namespace engine {

bool TimelineSet::contains(std::string_view name) const {
    return definitions_->contains(name);
}

std::vector<std::string> TimelineSet::autoplayed() const {
    std::vector<std::string> names;
    for (const auto& [name, timeline] : definitions_->get_ref<const Json::object_t&>()) {
        // A reversed timeline is text, not an object, and so has no settings and is never
        // autoplayed.
        if (timeline.is_object() && timeline.value("autoplay", false)) names.push_back(name);
    }
    return names;
}

std::shared_ptr<Puppet> TimelineSet::puppetOf(Node& node) {
    // Drops the puppets of widgets that are gone, so the list does not grow as widgets come and
    // go.
    std::erase_if(puppets_, [](const auto& puppet) { return !puppet->node(); });
    const auto found = std::ranges::find(puppets_, &node, &Puppet::node);
    return found != puppets_.end() ? *found : puppets_.emplace_back(std::make_shared<Puppet>(node));
}

}  // namespace engine
