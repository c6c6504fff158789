// Random play.

#include "config/Message.h"
#include "engine/scene/Scene.h"
#include "playtest/Commands.h"
#include "playtest/Widgets.h"

namespace playtest {

namespace {

using engine::Node;
using engine::Vec2;

constexpr double kBackShare = 0.05;
constexpr double kDragShare = 0.15;
constexpr double kBlindShare = 0.1;
constexpr double kLongestDrag = 300;
constexpr double kDragTime = 0.1;
constexpr double kLongestPause = 0.7;

void collectTouchable(const Node& node, std::vector<Vec2>& points) {
    if (!node.isVisible()) return;
    if (node.isTouchEnabled() && isOnScreen(node)) points.push_back(aimPoint(node));
    for (const Node* child : node.children()) collectTouchable(*child, points);
}

Vec2 pickPoint(Harness& harness, engine::Random& random) {
    std::vector<Vec2> points;
    collectTouchable(harness.scene(), points);
    if (!points.empty() && !random.chance(kBlindShare)) return random.pick(points);
    return {random.real(0, engine::screenSize().width), random.real(0, engine::screenSize().height)};
}

/// From the moment that it is asked, while it may still be too small or faint to count as on screen.
bool asksToExit(const Node& node) {
    if (!node.isVisible()) return false;
    const std::string* text = ownText(node);
    if (text && *text == game::MESSAGE_TIPS::EXIT_GAME_TIPS) return true;
    return std::ranges::any_of(node.children(), [](const Node* child) { return asksToExit(*child); });
}

/// On the hub the back key only asks again; on the login scene it is the way out when a layer covers the buttons.
void declineToExit(Harness& harness) {
    if (const Node* cancel = harness.find(Target("ConfirmBoxLayer/Cancel"))) harness.tap(aimPoint(*cancel));
    if (asksToExit(harness.scene())) harness.back();
}

void act(Harness& harness, engine::Random& random) {
    if (asksToExit(harness.scene())) return declineToExit(harness);
    if (random.chance(kBackShare)) return harness.back();
    const Vec2 point = pickPoint(harness, random);
    if (!random.chance(kDragShare)) return harness.tap(point);
    harness.drag(point, {random.real(-kLongestDrag, kLongestDrag), random.real(-kLongestDrag, kLongestDrag)},
                 kDragTime);
}

void monkey(Harness& harness, Arguments& arguments) {
    for (int left = arguments.integer(); left > 0; --left) {
        act(harness, harness.random());
        harness.wait(harness.random().real(0, kLongestPause));
    }
}

}  // namespace

void addMonkeyCommands(Commands& commands) {
    commands.add("monkey", monkey);
}

}  // namespace playtest
