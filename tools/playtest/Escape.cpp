#include "playtest/Escape.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <array>
#include <functional>
#include <regex>

#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/guide/GuideOverlay.h"
#include "config/Message.h"
#include "devserver/Server.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "playtest/Failure.h"
#include "playtest/Harness.h"
#include "playtest/Moves.h"
#include "playtest/ScreenTally.h"
#include "playtest/Widgets.h"

namespace playtest {

using namespace engine;

namespace {

using engine::Node;

constexpr int kMostMoves = 150;
/// In virtual seconds. A battle with a chase takes the longest.
constexpr double kLongestEscape = 300;
constexpr double kMovePause = 0.5;
/// A story line ignores taps within the second in which it appeared.
constexpr double kReadingTime = 1;

/// What stands on stage at home and on the login scene, besides the scene itself.
const std::set<std::string> kAtHome{"MainScene", "MainLayer", "MainMenuLayer", "TouchEffectLayer"};
const std::set<std::string> kAtLogin{"LoginScene", "TouchEffectLayer"};

/// From the moment that it is asked, while it may still be too small or faint to count as on screen.
bool asksToExit(const Node& node) {
    if (!node.isVisible()) return false;
    const std::string* text = ownText(node);
    if (text && *text == game::MESSAGE_TIPS::EXIT_GAME_TIPS) return true;
    return std::ranges::any_of(node.children(), [](const Node* child) { return asksToExit(*child); });
}

bool isWithin(const std::set<std::string>& shown, const std::set<std::string>& allowed) {
    return std::ranges::includes(allowed, shown);
}

/// The tutorial lights one widget and swallows every other touch: the lit step is the way on, and counts as one.
bool tutorialLeadsOn(Harness& harness) {
    const auto* overlay = dynamic_cast<const game::GuideOverlay*>(harness.find(Target("GuideOverlay")));
    if (!overlay || !game::guideManager().isBatchRunning()) return false;
    const engine::Rect screen{{}, engine::screenSize()};
    return screen.contains(overlay->litBox().center());
}

bool isLiveControl(const Node& node) {
    return node.hasTouchHandler() && !isDisabled(node) && isOnScreen(node);
}

/// The matches under `node`, the one drawn on top first: by z, ties by insertion, and a node over its children of
/// negative z.
void collectFromTop(const Node& node, const std::function<bool(const Node&)>& matches,
                    std::vector<const Node*>& found) {
    if (!node.isVisible()) return;
    std::vector<Node*> children = node.children();
    std::ranges::stable_sort(children, {}, &Node::z);
    bool selfDone = false;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->z() < 0 && !std::exchange(selfDone, true) && matches(node)) found.push_back(&node);
        collectFromTop(**child, matches, found);
    }
    if (!selfDone && matches(node)) found.push_back(&node);
}

std::vector<const Node*> fromTop(const Node& root, const std::function<bool(const Node&)>& matches) {
    std::vector<const Node*> found;
    collectFromTop(root, matches, found);
    return found;
}

/// Whether a touch at the point reaches the node, or one of its own parts, before anything above it. The layer that
/// marks touches declines them all.
bool reaches(const Node& root, const Node& target, engine::Vec2 point) {
    const auto takers = fromTop(root, [point](const Node& node) {
        return node.hasTouchHandler() && node.isTouchEnabled() && node.hitTest(point) &&
               className(node) != "TouchEffectLayer";
    });
    for (const Node* taker = takers.empty() ? nullptr : takers.front(); taker; taker = taker->parent()) {
        if (taker == &target) return true;
    }
    return false;
}

bool isCloseButton(const Node& node) {
    static const std::regex kName("close|back|return|cancel|^ok", std::regex::icase);
    return isLiveControl(node) && std::regex_search(node.name(), kName);
}

/// A control that covers the whole screen: the backdrop of a panel that closes on a touch beside it.
bool isBackdrop(const Node& node) {
    const engine::Rect box = node.worldBox();
    const engine::Size screen = engine::screenSize();
    const bool covers =
        box.left() <= 1 && box.bottom() <= 1 && box.right() >= screen.width - 1 && box.top() >= screen.height - 1;
    return covers && node.parent() && isLiveControl(node);
}

/// A question that is up: a yes leaves the section map, a no closes any other.
bool answerQuestion(Harness& harness) {
    Node* box = harness.find(Target("ConfirmBoxLayer"));
    if (!box) return false;
    const bool leavesMap = harness.find(Target(fmt::format("\"{}\"", game::MESSAGE_TIPS::BATTLE_BACK_CONFIRM)));
    return tapAny(harness, leavesMap ? std::initializer_list<std::string_view>{"ConfirmBoxLayer/Confirm"}
                                     : std::initializer_list<std::string_view>{"ConfirmBoxLayer/Cancel",
                                                                               "ConfirmBoxLayer/Confirm"});
}

bool readStory(Harness& harness) {
    const Node* mask = harness.find(Target("StoryMask"));
    if (!mask) return false;
    const engine::Vec2 middle = aimPoint(*mask);
    harness.wait(kReadingTime);
    harness.tap(middle);
    return true;
}

/// Touches the topmost backdrop near a corner that it takes itself, where a panel seldom has a control.
bool tapBackdrop(Harness& harness) {
    constexpr float kInset = 12;
    const engine::Size screen = engine::screenSize();
    const std::array corners = {engine::Vec2(kInset, kInset), engine::Vec2(screen.width - kInset, kInset),
                                engine::Vec2(kInset, screen.height - kInset),
                                engine::Vec2(screen.width - kInset, screen.height - kInset)};
    for (const Node* backdrop : fromTop(harness.scene(), isBackdrop)) {
        for (const engine::Vec2 corner : corners) {
            if (!reaches(harness.scene(), *backdrop, corner)) continue;
            harness.tap(corner);
            return true;
        }
    }
    return false;
}

/// The topmost close button that a touch can reach.
bool tapCloseButton(Harness& harness) {
    for (const Node* button : fromTop(harness.scene(), isCloseButton)) {
        if (!reaches(harness.scene(), *button, aimPoint(*button))) continue;
        harness.tap(aimPoint(*button));
        return true;
    }
    return false;
}

/// The scenes that keep the toolbar in view go home by its first tab too.
bool tapHomeTab(Harness& harness) {
    return tapAny(harness, {"CheckBox_Home"});
}

/// The tutorial's choices, which lead on to its next lit step: the camp and the title.
bool chooseOn(Harness& harness) {
    return tapAny(harness, {"SelectBeginCardLayer/SelectedButton", "TitlePanel/TitleConfirm"});
}

/// A fight ends sooner with the first formation and without the chase; then the grade, the spoils, any new card.
bool fightOn(Harness& harness) {
    return tapAny(harness, {"ChooseLayoutLayer/Button_1", "GiveUpBtn", "MissionFiniRankLayer/Panel_Center",
                            "AttackView/Panel_Center", "AwardTapArea", "NewCardLayer"});
}

/// A fight plays itself between its choices.
bool watchFight(Harness& harness) {
    if (!harness.find(Target("AttackView")) && !harness.find(Target("PvpAttackView"))) return false;
    harness.wait(1);
    return true;
}

bool tapLit(Harness& harness) {
    const auto* overlay = dynamic_cast<const game::GuideOverlay*>(harness.find(Target("GuideOverlay")));
    if (!overlay) return false;
    harness.tap(overlay->litBox().center());
    return true;
}

bool pressBack(Harness& harness) {
    harness.back();
    return true;
}

/// In the order in which a player would think of them. Each gives false when it has nothing to touch.
constexpr std::array kMoves = {&declineToExit, &answerQuestion, &chooseOn,   &readStory,  &tapLit,   &tapCloseButton,
                               &tapBackdrop,   &fightOn,        &watchFight, &tapHomeTab, &pressBack};

/// What a move must change to count: the screens on stage, the hub's layer, the story's line and the tutorial's lit
/// box.
std::string situation(Harness& harness) {
    std::string text;
    for (const std::string& name : screensOnStage(harness.scene())) text += name + " ";
    if (const game::Hub* hub = game::runningHub()) text += hub->curlayerName();
    if (const Node* line = harness.find(Target("StoryLayer/Dialog"))) text += " " + shownText(*line).value_or("");
    if (const auto* overlay = dynamic_cast<const game::GuideOverlay*>(harness.find(Target("GuideOverlay")))) {
        text += fmt::format(" {},{}", overlay->litBox().center().x, overlay->litBox().center().y);
    }
    return text;
}

/// Makes the first move that has not already failed to change anything here. A covered button, for one, gets the
/// touch of whatever lies over it.
class Mover {
public:
    void move(Harness& harness) {
        const std::string before = situation(harness);
        if (before != situation_) futile_.fill(false);
        situation_ = before;
        for (size_t kind = 0; kind < kMoves.size(); ++kind) {
            if (futile_[kind] || !kMoves[kind](harness)) continue;
            harness.wait(kMovePause);
            // After a while of watching a fight, every move is worth another try.
            if (kMoves[kind] == &watchFight) {
                futile_.fill(false);
            } else {
                futile_[kind] = situation(harness) == before;
            }
            return;
        }
        futile_.fill(false);
        pressBack(harness);
        harness.wait(kMovePause);
    }

private:
    std::string situation_;
    std::array<bool, kMoves.size()> futile_{};
};

constexpr size_t kRequestsShown = 6;

std::string whereItStands(Harness& harness) {
    std::string names;
    for (const std::string& name : screensOnStage(harness.scene())) names += (names.empty() ? "" : ", ") + name;
    // The heartbeat says nothing about where the player stands.
    std::vector<const devserver::ReceivedRequest*> shown;
    const auto& requests = harness.server().requests();
    for (auto request = requests.rbegin(); request != requests.rend() && shown.size() < kRequestsShown; ++request) {
        if (request->message->GetTypeName() != "cs.CsHeartReq") shown.insert(shown.begin(), &*request);
    }
    names += "\nlast requests:";
    for (const auto* request : shown) {
        names += fmt::format("\n  {} {}", request->message->GetTypeName(), request->message->ShortDebugString());
    }
    return names;
}

}  // namespace

bool isAtHomeOrLogin(Harness& harness) {
    if (engine::director().isInTransition()) return false;
    const std::set<std::string> shown = screensOnStage(harness.scene());
    if (const game::Hub* hub = game::runningHub()) {
        return shown.contains("MainScene") && hub->curlayerName() == "MainLayer" && !hub->isSwapping() &&
               isWithin(shown, kAtHome);
    }
    return shown.contains("LoginScene") && isWithin(shown, kAtLogin);
}

void escape(Harness& harness) {
    const double start = harness.clock().now();
    Mover mover;
    for (int number = 0; number < kMostMoves && harness.clock().now() - start < kLongestEscape; ++number) {
        if (isAtHomeOrLogin(harness) || tutorialLeadsOn(harness)) return;
        mover.move(harness);
        checkQuestions(harness);
    }
    if (isAtHomeOrLogin(harness) || tutorialLeadsOn(harness)) return;
    throw Failure("no way back to the home screen or the login scene after {} moves and {:.0f} s; on stage: {}",
                  kMostMoves, harness.clock().now() - start, whereItStands(harness));
}

void checkQuestions(Harness& harness) {
    for (const Node* content : Target("ConfirmBoxLayer/MsgBox/Content").findAll(harness.scene())) {
        if (shownText(*content).value_or("").empty()) throw Failure("a question is up without words");
    }
}

bool declineToExit(Harness& harness) {
    if (!asksToExit(harness.scene())) return false;
    if (const Node* cancel = harness.find(Target("ConfirmBoxLayer/Cancel"))) harness.tap(aimPoint(*cancel));
    if (asksToExit(harness.scene())) harness.back();
    return true;
}

}  // namespace playtest
