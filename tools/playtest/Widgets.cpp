/*
 * Answers questions about a widget from its class, its geometry and its ancestors, and prints the
 * tree from the same answers. Class names are derived once per type and shared by the name lookups
 * and the test for the game's own classes. Whether a node is on screen combines its visibility,
 * its opacity and the area left by the clipping ancestors, and that same area decides where a
 * touch is aimed.
 */
#include "playtest/Widgets.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <filesystem>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Layer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextField.h"
#include "playtest/Arguments.h"

namespace playtest {

using namespace engine;

namespace {

struct ClassInfo {
    std::string name;
    bool ofEngine;
};

const ClassInfo& classOf(const Node& node) {
    // Entries are never erased, and references into an unordered_map survive rehashing, so the
    // returned reference stays valid while other classes are added.
    static std::unordered_map<std::type_index, ClassInfo> known;
    const auto [entry, isNew] = known.try_emplace(typeid(node));
    if (isNew) {
        // The demangler allocates its result with malloc, hence the release through free.
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
        const std::string_view full = readable.get();
        // Cuts after the last colon: "game::LoginScene" gives "LoginScene". Without a colon, npos
        // + 1 wraps to 0 and the whole name is kept.
        entry->second = {std::string(full.substr(full.rfind(':') + 1)), full.starts_with("engine::")};
    }
    return entry->second;
}

/// The part of the screen in which the node can appear.
Rect windowOf(const Node& node) {
    Rect window{{}, screenSize()};
    // Starts at the parent, because a node's own clipping limits its children and not itself.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->isClipping()) window = window.intersected(above->worldBox());
    }
    return window;
}

/// A transparent control still takes touches, and a transparent container may have opaque children.
bool isFadedOut(const Node& node) {
    if (node.isTouchEnabled()) return false;
    // Only labels and sprites are judged by their own opacity alone; for other nodes zero opacity
    // counts only if it cascades.
    if (node.opacity() <= 0 && (dynamic_cast<const Label*>(&node) || dynamic_cast<const Sprite*>(&node))) return true;
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->cascadesOpacity() && above->opacity() <= 0) return true;
    }
    return false;
}

bool isControl(const Node& node) {
    return node.hasTouchHandler() || dynamic_cast<const Button*>(&node);
}

bool isWorthALine(const Node& node) {
    const std::string* text = ownText(node);
    return !node.name().empty() || (text && !text->empty()) || isControl(node) || !classOf(node).ofEngine;
}

/// A label without a name on a control, which shares the control's line.
bool isCaption(const Node& node) {
    return node.name().empty() && ownText(node) && !isControl(node) && node.parent() && isControl(*node.parent());
}

std::string stateOf(const Node& node) {
    std::string state;
    if (const std::string* text = ownText(node)) state += " " + quote(*text);
    for (const Node* child : node.children()) {
        // Captions get no line of their own, so their text has to be added here or it would be
        // missing from the output.
        if (isCaption(*child) && isOnScreen(*child)) state += " " + quote(*ownText(*child));
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->texturePath().empty()) {
        state += " " + std::filesystem::path(sprite->texturePath()).filename().string();
        if (sprite->grey() != Grey::None) state += " grey";
    }
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) state += fmt::format(" {}%", bar->percent());
    if (const auto* box = dynamic_cast<const CheckBox*>(&node); box && box->isSelected()) state += " selected";
    if (isControl(node)) state += node.isTouchEnabled() ? " (tap)" : " (disabled)";
    return state;
}

void describe(const Node& node, int depth, std::string& lines) {
    if (!node.isVisible()) return;
    if (isWorthALine(node) && !isCaption(node) && isOnScreen(node)) {
        const Rect box = node.worldBox();
        // The depth grows only when a line is printed, so children of a skipped node are indented
        // as if they were its siblings.
        lines += fmt::format("{:{}}{}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", "", depth++,
                             node.name().empty() ? className(node) : node.name(),
                             node.tag() > 0 ? fmt::format("@{}", node.tag()) : "", box.center().x, box.center().y,
                             box.size.width, box.size.height, stateOf(node));
    }
    for (const Node* child : node.children()) describe(*child, depth, lines);
}

}  // namespace

const std::string& className(const Node& node) {
    return classOf(node).name;
}

bool isOfGame(const Node& node) {
    return !classOf(node).ofEngine;
}

const std::string* ownText(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return &label->text();
    if (const auto* field = dynamic_cast<const TextField*>(&node)) return &field->text();
    return nullptr;
}

std::optional<std::string> shownText(const Node& node) {
    if (const std::string* text = ownText(node)) return *text;
    // Depth first, so a label nested in the first child wins over one that is the second child. An
    // empty text counts as found and ends the search.
    for (const Node* child : node.children()) {
        if (!child->isVisible()) continue;
        if (auto text = shownText(*child)) return text;
    }
    return std::nullopt;
}

bool isOnScreen(const Node& node) {
    if (!node.isShowing() || isFadedOut(node)) return false;
    const Rect box = node.worldBox();
    // A 100x40 node scaled to zero has an empty world box and is rejected, while a node that has
    // no size to begin with is not.
    const bool shrunkAway = box.isEmpty() && !Rect{{}, node.size()}.isEmpty();
    const Rect window = windowOf(node);
    // The second test admits content larger than its window: a box from 0 to 1000 has its centre
    // at 500, outside a window from 0 to 100, yet covers that window's centre at 50.
    return !shrunkAway && !window.isEmpty() && (window.contains(box.center()) || box.contains(window.center()));
}

Vec2 aimPoint(const Node& node) {
    const Rect box = node.worldBox();
    const Rect window = windowOf(node);
    // For a box whose centre is clipped away, the middle of the visible part is taken: 50 for a
    // box from 0 to 1000 in a window from 0 to 100.
    return window.contains(box.center()) ? box.center() : box.intersected(window).center();
}

bool isDisabled(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        // The nearest control decides, so an enabled button inside a disabled one counts as
        // enabled.
        if (isControl(*above)) return !above->isTouchEnabled();
    }
    return false;
}

std::string describeTree(const Node& root) {
    std::string lines;
    describe(root, 0, lines);
    return lines;
}

}  // namespace playtest
