/*
 * Runs the panel on which a formation is picked or the fight is skipped. The constructor fades the
 * panel in and ties each button to an entry of kMovements; a pick or an accepted fast fight then
 * goes through leave, which fades the controls, zooms the panel away, reports the choice and
 * removes the layer. The callback therefore comes after the animation, not at the tap.
 */
#include "app/screens/battle/ChooseLayoutLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/shell/GameArmature.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "config/MessageTips.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

// The order matters: entry 0 is the emblem animation for Button_1, entry 4 the one for Button_5.
constexpr std::string_view kMovements[] = {"QLONG", "BH", "ZQ", "XW", "QL"};
// The reported formation comes from the button's tag, not from its index: a tag of 1003 gives
// formation 3.
constexpr int kTagBase = 1000;
constexpr int kEmblemZ = 3;
constexpr Vec2 kEmblemLift{0, 16};

constexpr double kFadeInTime = 0.2;
constexpr double kSlowFadeInTime = 0.5;
constexpr double kFadeTime = 0.3;
constexpr double kBlackFadeOutTime = 0.5;
constexpr double kEmblemTime = 1;
constexpr double kLeaveTime = 0.3;
constexpr float kLeaveScale = 2;
constexpr double kPauseAfterLeaving = 1;

std::string buttonName(size_t index) {
    return "Button_" + std::to_string(index + 1);
}

}  // namespace

ChooseLayoutLayer::ChooseLayoutLayer(const Style& style, std::function<void(int)> onFormation)
    : Layout("Json/Battle_Layout/Battle_Layout.json"),
      style_(style),
      onFormation_(std::move(onFormation)),
      fastFightBtn_(get("FastFightBtn").hide()),
      panelBlack_(get("Panel_Black").setOpacity(0)) {
    // The centre anchor makes the panel grow around the middle of the screen when leave scales it
    // up.
    setName("chooseLayout").setAnchor(anchor::kCenter).setPosition(screenCenter()).setOpacity(0);
    label("Count").setFont("num/totalSignInNum.fnt").setText(mainPlayer().getFastFightCount());
    loadArmatureFile("effect/zhenxing/zhenxing.anim.json");
    layoutEffectArmature_ = &addChild(Common::createGameArmature("zhenxing"), kEmblemZ);
    layoutEffectArmature_->hide();

    for (size_t index = 0; index < std::size(kMovements); ++index) {
        Node& button = get(buttonName(index));
        button.onTap([this, &button, index] { pick(button, kMovements[index]); });
    }
    runAction(act::spawn({act::fadeIn(kFadeInTime), act::fadeIn(kSlowFadeInTime)}));
}

void ChooseLayoutLayer::offerFastFight(Callback onFastFight) {
    fastFightBtn_.show().onTap([this, onFastFight = std::move(onFastFight)] {
        // A refusal shows its message and returns with the button still enabled, so the player can
        // tap again.
        if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kFastFightScroll, 1))
            return runningScene().showMessageBox(*refusal);
        // Disabled before leaving, so that a second tap cannot start another departure with the
        // same callback.
        fastFightBtn_.setTouchEnabled(false);
        leave(0, onFastFight);
    });
}

void ChooseLayoutLayer::pick(Node& button, std::string_view movement) {
    if (style_.disablesPickedButton) button.setTouchEnabled(false);
    // The exchange leaves null behind, so the emblem and the black panel appear for the first pick
    // only; a later pick still goes on to leave.
    if (Armature* emblem = std::exchange(layoutEffectArmature_, nullptr)) {
        emblem->play(movement).setPosition(toLocal(button.worldPosition()) + kEmblemLift).show();
        panelBlack_.runAction(act::fadeIn(kFadeTime));
    }
    leave(kEmblemTime, [this, formation = static_cast<int>(button.tag()) - kTagBase] { onFormation_(formation); });
}

// Reports the choice after the wait, the longer of zoom and fade, and a pause. A pick with a fade
// of 0.03 s takes 1 + 0.3 + 1 = 2.3 s, a fast fight 1.3 s. The removal has to come last, because
// the callback made in pick reads onFormation_ from this layer.
void ChooseLayoutLayer::leave(double wait, Callback action) {
    runSequence({act::delay(wait), act::call([this] { fadeControls(); }),
                 act::spawn({act::scaleTo(kLeaveTime, kLeaveScale), act::fadeOut(style_.fadeOutTime)}),
                 act::delay(kPauseAfterLeaving), act::call(std::move(action)), act::removeSelf()});
}

// Only starts the fades and returns, so they run while the panel zooms.
void ChooseLayoutLayer::fadeControls() {
    const Action fade = act::fadeOut(kFadeTime);
    for (size_t index = 0; index < std::size(kMovements); ++index) get(buttonName(index)).runAction(fade);
    for (const char* name : {"FastFightBtn", "Count", "LeftCountBg"}) get(name).runAction(fade);
    panelBlack_.runAction(act::fadeOut(kBlackFadeOutTime));
}

}  // namespace game
