/*
 * Walks the visible part of a node tree, gathers the class names of the screens in it, and keeps
 * two counters per name. Each look is compared with the one before, so a screen that stays up is
 * counted as shown once, however many looks it lasts.
 */
#include "playtest/ScreenTally.h"

#include <fmt/format.h>

#include "engine/scene/Layer.h"
#include "playtest/Widgets.h"

namespace playtest {

namespace {

using engine::Node;

/// A dialog is often a plain layout or node; its class name says what it is.
bool namedLikeAScreen(std::string_view name) {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"Layer", "Scene", "View", "Panel"},
                               [name](std::string_view ending) { return name.ends_with(ending); });
}

void collect(const Node& node, std::set<std::string>& names) {
    // An invisible node hides its whole subtree, whatever its children say of themselves.
    if (!node.isVisible()) return;
    if (isScreen(node)) names.insert(className(node));
    for (const Node* child : node.children()) collect(*child, names);
}

}  // namespace

bool isScreen(const Node& node) {
    if (!isOfGame(node)) return false;
    return dynamic_cast<const engine::Layer*>(&node) || dynamic_cast<const engine::ColorLayer*>(&node) ||
           namedLikeAScreen(className(node));
}

std::set<std::string> screensOnStage(const Node& root) {
    std::set<std::string> names;
    collect(root, names);
    return names;
}

void ScreenTally::look(const Node& root) {
    std::set<std::string> now = screensOnStage(root);
    for (const std::string& name : now) {
        // Names form a set, so two nodes of one class count as one. Looks of {A}, {A, B}, {B}, {A}
        // give A two showings and B one.
        if (!onStage_.contains(name)) ++counts_[name].shown;
    }
    onStage_ = std::move(now);
}

void ScreenTally::lookAfterAction(const Node& root) {
    ++actions_;
    look(root);
    // Runs after the look, so the action is credited to the screens it led to, not to those it
    // closed.
    for (const std::string& name : onStage_) ++counts_[name].actions;
}

std::string ScreenTally::report() const {
    std::string lines = fmt::format("actions {}\n", actions_);
    for (const auto& [name, count] : counts_) lines += fmt::format("{} {} {}\n", name, count.shown, count.actions);
    return lines;
}

ScreenTally& ScreenTally::shared() {
    static ScreenTally tally;
    return tally;
}

}  // namespace playtest
