/*
 * Parses a path once into steps and then resolves it against a live tree, one step at a time. The
 * matches of a step hand their children to the next step as starting points, and each start is
 * searched to its full depth, so a step may skip levels of the tree.
 */
#include "playtest/Target.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "playtest/Arguments.h"
#include "playtest/Failure.h"
#include "playtest/Widgets.h"

namespace playtest {

using engine::Node;

namespace {

/// Cuts an ending such as "#2" off a step and gives its number.
std::optional<int64_t> takeSuffix(std::string_view& step, std::string_view mark) {
    // A result equal to the step's length means the mark is absent; a mark inside quotes belongs
    // to the text.
    const size_t place = findUnquoted(step, mark);
    if (place == step.size()) return std::nullopt;
    const auto number = engine::parseInteger(step.substr(place + 1));
    if (!number) throw Failure("{} needs a whole number after {}", step, mark);
    step = step.substr(0, place);
    return number;
}

}  // namespace

Target::Target(std::string_view path) : path_(path) {
    // The comparison includes the end, so "A/" yields a second, empty step, which is rejected, as
    // is an empty path. For "A/B" the starts are 0 and 2, and 4 ends the loop.
    for (size_t start = 0; start <= path.size();) {
        const size_t length = findUnquoted(path.substr(start), "/");
        steps_.push_back(parseStep(path.substr(start, length)));
        start += length + 1;
    }
}

Target::Step Target::parseStep(std::string_view spelt) {
    Step step;
    // The ordinal is cut off before the tag, so "Row@7#2" becomes "Row@7" and then "Row".
    const auto ordinal = takeSuffix(spelt, "#");
    if (ordinal && *ordinal < 1) throw Failure("matches count from 1");
    step.ordinal = ordinal.value_or(0);
    step.tag = takeSuffix(spelt, "@");
    step.text = unquote(spelt);
    if (!step.text) step.name = spelt;
    if (spelt.empty() && !step.tag) throw Failure("a step of the path is empty");
    return step;
}

bool Target::Step::matches(const Node& node) const {
    if (tag && node.tag() != *tag) return false;
    if (!text) return name.empty() || node.name() == name || className(node) == name;
    const std::string* shown = ownText(node);
    return shown && shown->find(*text) != std::string::npos;
}

void Target::Step::collect(Node& node, std::vector<Node*>& found) const {
    if (!node.isVisible()) return;
    // Starting points can lie inside one another when a match contains another match, so the same
    // node may be reached twice and must not shift the ordinals.
    if (matches(node) && std::ranges::find(found, &node) == found.end()) found.push_back(&node);
    for (Node* child : node.children()) collect(*child, found);
}

std::vector<Node*> Target::findAll(Node& root) const {
    std::vector<Node*> starts{&root};
    std::vector<Node*> found;
    for (const Step& step : steps_) {
        found.clear();
        for (Node* start : starts) step.collect(*start, found);
        if (step.ordinal > std::ssize(found)) return {};
        if (step.ordinal > 0) found = {found[step.ordinal - 1]};

        starts.clear();
        for (const Node* match : found) std::ranges::copy(match->children(), std::back_inserter(starts));
    }
    // Filtered only after the ordinals are applied: if the second row is visible but scrolled out
    // of view, "Row#2" finds nothing instead of taking the next row.
    std::erase_if(found, [](const Node* node) { return !isOnScreen(*node); });
    return found;
}

}  // namespace playtest
