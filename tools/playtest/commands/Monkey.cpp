// Random play, and what it reached.

#include <fstream>
#include <unordered_set>

#include "app/shell/guide/GuideOverlay.h"
#include "engine/scene/Scene.h"
#include "playtest/Commands.h"
#include "playtest/Escape.h"
#include "playtest/ScreenTally.h"
#include "playtest/Widgets.h"

namespace playtest {

using namespace engine;

namespace {

using engine::Node;
using engine::Vec2;

constexpr double kBackShare = 0.05;
constexpr double kDragShare = 0.15;
constexpr double kBlindShare = 0.1;
/// Of the touches aimed at a widget, how many go to one that no touch has reached yet, while there is one.
constexpr double kFreshShare = 0.6;
/// Of the touches while the tutorial lights a widget, how many hit it: the rest are swallowed.
constexpr double kLitShare = 0.5;
constexpr double kLongestDrag = 300;
constexpr double kDragTime = 0.1;
constexpr double kLongestPause = 0.7;
/// After so many actions, and at the end, the player must find the way home.
constexpr int kActionsBetweenEscapes = 150;
/// In virtual seconds. Against a server that answers, a new login ends the hold-on within a few.
constexpr double kLongestHoldOn = 30;

struct Touchable {
    Vec2 point;
    std::string key;  ///< names or classes from the scene down, so that the same widget on the same screen matches
};

/// What random play remembers across actions and runs of the command.
struct Memory {
    std::unordered_set<std::string> touched;
    std::optional<double> holdOnSince;
};

Memory& memory() {
    static Memory shared;
    return shared;
}

void collectTouchable(const Node& node, const std::string& path, std::vector<Touchable>& found) {
    if (!node.isVisible()) return;
    const std::string key =
        fmt::format("{}/{}@{}", path, node.name().empty() ? className(node) : node.name(), node.tag());
    if (node.isTouchEnabled() && isOnScreen(node)) found.push_back({aimPoint(node), key});
    for (const Node* child : node.children()) collectTouchable(*child, key, found);
}

Vec2 pickPoint(Harness& harness, engine::Random& random) {
    if (const auto* overlay = dynamic_cast<const game::GuideOverlay*>(harness.find(Target("GuideOverlay")));
        overlay && random.chance(kLitShare)) {
        return overlay->litBox().center();
    }
    std::vector<Touchable> all;
    collectTouchable(harness.scene(), "", all);
    if (all.empty() || random.chance(kBlindShare)) {
        return {random.real(0, engine::screenSize().width), random.real(0, engine::screenSize().height)};
    }
    std::vector<Touchable> fresh;
    std::ranges::copy_if(all, std::back_inserter(fresh),
                         [](const Touchable& one) { return !memory().touched.contains(one.key); });
    const Touchable& chosen = !fresh.empty() && random.chance(kFreshShare) ? random.pick(fresh) : random.pick(all);
    memory().touched.insert(chosen.key);
    return chosen.point;
}

void act(Harness& harness, engine::Random& random) {
    if (declineToExit(harness)) return;
    if (random.chance(kBackShare)) return harness.back();
    const Vec2 point = pickPoint(harness, random);
    if (!random.chance(kDragShare)) return harness.tap(point);
    harness.drag(point, {random.real(-kLongestDrag, kLongestDrag), random.real(-kLongestDrag, kLongestDrag)},
                 kDragTime);
}

/// The hold-on layer is the reconnect layer while it asks nothing. The client tries again without end while the server
/// is silent, so only then may it stay.
void watchHoldOn(Harness& harness) {
    Node* layer = harness.find(Target("ReconnectLayer"));
    const bool holdsOn =
        layer && Target("ConfirmBoxLayer/Confirm").findAll(*layer).empty() && !harness.server().muted();
    std::optional<double>& since = memory().holdOnSince;
    if (!holdsOn) {
        since.reset();
    } else if (!since) {
        since = harness.clock().now();
    } else if (harness.clock().now() - *since > kLongestHoldOn) {
        throw Failure("the hold-on layer has stayed for {:.0f} s", harness.clock().now() - *since);
    }
}

void monkey(Harness& harness, Arguments& arguments) {
    memory().holdOnSince.reset();
    const int actions = arguments.integer();
    ScreenTally::shared().look(harness.scene());
    for (int done = 1; done <= actions; ++done) {
        act(harness, harness.random());
        harness.wait(harness.random().real(0, kLongestPause));
        ScreenTally::shared().lookAfterAction(harness.scene());
        watchHoldOn(harness);
        checkQuestions(harness);
        const bool due = done % kActionsBetweenEscapes == 0 || done == actions;
        try {
            if (due && !harness.server().muted()) escape(harness);
        } catch (const Failure& failure) {
            throw Failure("after {} actions, {}", done, failure.what());
        }
    }
}

void writeReport(Harness&, Arguments& arguments) {
    const std::string path = arguments.text();
    std::ofstream file(path);
    file << ScreenTally::shared().report();
    if (!file.flush()) throw Failure("cannot write {}", path);
}

}  // namespace

void addMonkeyCommands(Commands& commands) {
    commands.add("monkey", monkey);
    commands.add("monkey report", writeReport);
}

}  // namespace playtest
