/*
 * Plays the talk on nodes that the scene already has. Open chooses between roleInteract, which
 * shows one line with the buttons, and bossInteract, which leads through bossAnswers to
 * roleReplies by taps on the mask. The steps after the first begin with stopSteps, so a tap may
 * cut a slide or fade short. Both ways end at the two buttons, and either of these closes the talk
 * through roleBack.
 */
#include "app/screens/explore/EventDialogue.h"

#include "app/shell/AssetPaths.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "db/BattleTables.h"
#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/ExploreTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr double kQuickSlide = 0.2;
constexpr double kSlide = 0.3;
constexpr double kFade = 0.1;
constexpr double kPause = 0.3;

/// How far a speaker slides out from its place to lie wholly off the edge that it stands against: its portrait's
/// own width, whatever the size of the picture.
Vec2 offScreen(const Node& speaker) {
    // A picture 300 wide at scale 0.8 needs 240. The result depends on the current texture, so the
    // texture must be set before this is called.
    return {speaker.size().width * speaker.scaleX(), 0};
}

// The action refers to the node, which must therefore still exist when the pause is over.
Action reveal(Node& node) {
    return act::sequence({act::delay(kPause), act::call([&node] { node.show(); })});
}

}  // namespace

EventDialogue::EventDialogue(Node& scene, const ExploreManager& explore,
                             std::function<void(const ExploreEvent&)> onConfirm)
    : explore_(explore),
      mask_(scene.get("maskLayer").hide()),
      dialog_(scene.get("Dialog")),
      role_(scene.image("roleImg")),
      boss_(scene.image("bossImg")),
      roleHome_(role_.position()),
      bossHome_(boss_.position()) {
    boss_.setPosition(bossHome_ + offScreen(boss_));
    onButton(dialog_.get("confirmBtn"), [this, onConfirm = std::move(onConfirm)] {
        // The owner is called before the dialogue is put away, with the event that open copied.
        onConfirm(event_);
        roleBack();
    });
    onButton(dialog_.get("cancelBtn"), [this] { roleBack(); });
}

void EventDialogue::open(const ExploreEvent& event) {
    event_ = event;
    // Clears the tap handler and the asides of an earlier talk, which could otherwise go on into
    // this one.
    stopSteps();
    mask_.show();
    const auto* speaker = db::cardDef.find(explore_.getFirstTeamRandomCardId().value_or(0));
    // The order matters: the new picture's width decides how far out the portrait starts. Full
    // opacity undoes the fade of bossAnswers, or one that was cut short.
    role_.setTexture(speaker ? Common::getHugeIconPathById(speaker->icon) : "")
        .setOpacity(255)
        .setPosition(roleHome_ - offScreen(role_));
    // Both rows are needed, because bossInteract dereferences both lookups without a check.
    const bool hasBoss = db::seekDialogDef.contains(event.sectId) && db::sectionDef.contains(event.sectId);
    hasBoss ? bossInteract() : roleInteract();
}

void EventDialogue::roleInteract() {
    dialog_.label("roleLabel")
        .setText(formatText(MESSAGE_TIPS::EXPLORE_OLDEVENT, event_.row() ? event_.row()->eventName : ""));
    dialog_.get("roleAside").show();
    showButtons(true);
    // The aside and buttons are already switched on inside the hidden dialog, so all appear
    // together 0.5 s after the start: 0.2 of sliding and 0.3 of pause.
    role_.runSequence({act::moveTo(kQuickSlide, roleHome_), reveal(dialog_)});
}

void EventDialogue::bossInteract() {
    const db::SeekDialogDef& words = *db::seekDialogDef.find(event_.sectId);
    const auto* boss = db::monDef.require(db::sectionDef.find(event_.sectId)->bossid);
    boss_.setTexture(boss ? Common::getHugeIconPathById(boss->icon) : "").setPosition(bossHome_ + offScreen(boss_));
    // Without buttons, a tap on the mask is the only way on until roleReplies.
    showButtons(false);
    dialog_.show().label("roleLabel").setText(words.roleSay1);
    dialog_.label("bossLabel").setText(words.bossSay);
    role_.runSequence({act::moveTo(kSlide, roleHome_), reveal(dialog_.get("roleAside"))});
    mask_.onTap([this] { bossAnswers(); });
}

void EventDialogue::bossAnswers() {
    stopSteps();
    // The tap may come while the portrait is still sliding in, so it is set to its place before it
    // fades.
    role_.setPosition(roleHome_).runAction(act::fadeOut(kFade));
    // The boss waits until the other portrait has faded; the answer appears after 0.1 + 0.3 + 0.3
    // = 0.7 s.
    boss_.runSequence({act::delay(kFade), act::moveTo(kSlide, bossHome_), reveal(dialog_.get("bossAside"))});
    mask_.onTap([this] { roleReplies(); });
}

void EventDialogue::roleReplies() {
    // Also sends the boss off at once and empties the mask's tap, so from here only the buttons
    // end the talk.
    stopSteps();
    showButtons(true);
    dialog_.label("roleLabel").setText(db::seekDialogDef.find(event_.sectId)->roleSay2);
    role_.runSequence({act::fadeIn(kFade), reveal(dialog_.get("roleAside"))});
}

void EventDialogue::showButtons(bool visible) {
    dialog_.get("confirmBtn").setVisible(visible);
    dialog_.get("cancelBtn").setVisible(visible);
}

void EventDialogue::stopSteps() {
    // The mask stays visible, but a tap on it does nothing until the next step sets a handler.
    mask_.onTap([] {});
    role_.stopAllActions();
    boss_.setPosition(bossHome_ + offScreen(boss_)).stopAllActions();
    // A stopped sequence may or may not have shown its aside yet, so both are hidden in either
    // case.
    dialog_.get("roleAside").hide();
    dialog_.get("bossAside").hide();
}

void EventDialogue::roleBack() {
    stopSteps();
    mask_.hide();
    dialog_.hide();
    role_.runAction(act::moveTo(kSlide, roleHome_ - offScreen(role_)));
}

}  // namespace game
