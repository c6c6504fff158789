/*
 * Plays the furnace animation that spans the time between a request and its outcome. run() closes
 * the doors, lets the caller change the plate behind them, speeds up the ring and, after a fixed
 * time, asks the caller to judge. The caller then passes the outcome to end(), which sets the
 * doors to match and slows the ring down. The timing hangs on the layout's "Center" node, while
 * setState() moves the doors, the glow and the buttons.
 */
#include "app/screens/forge/ForgeShow.h"

#include "app/shell/GameArmature.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kForgingZ = 99;
constexpr int kStartZ = 100;
constexpr int kParticlesZ = 101;

// From the nearer edge of the screen.
constexpr float kDoorsOpen = 55;
constexpr float kDoorsMiddle = 130;
constexpr float kDoorsClosed = 201;
constexpr float kButtonsIn = 170;
// Negative, so that each button ends up beyond its own edge of the screen.
constexpr float kButtonsOut = -170;

constexpr double kClosingTime = 0.8;
constexpr double kRecastClosingTime = 0.75;
constexpr double kForgingTime = 8;

// Mirrors one inset at both edges: on a screen 640 wide, 201 puts the left node at x = 201 and the
// right one at 439. A slide still under way is stopped first, or two moves would pull at the same
// node.
void slidePair(Node& left, Node& right, float inset, double time) {
    left.stopAllActions();
    right.stopAllActions();
    left.runAction(act::moveTo(time, {inset, 1}));
    right.runAction(act::moveTo(time, {screenSize().width - inset, 1}));
}

}  // namespace

ForgeShow::ForgeShow(Node& scene, Layout& layout) : scene_(scene), layout_(layout) {
    // The files are registered before the armatures are created from them by name.
    app().getUIEffectManager().addEffectFile(
        {"effect/duanzao/duanzao.anim.json", "effect/duanzaokaishi/duanzaokaishi.anim.json"});
    forging_ = &scene.addChild(Common::createGameArmature("duanzao", screenCenter()), kForgingZ);
    start_ = &scene.addChild(Common::createGameArmature("duanzaokaishi", screenCenter()), kStartZ);
    start_->hide();
}

void ForgeShow::setState(ForgeAniState state) {
    using enum ForgeAniState;
    Node& glow = layout_.get("blueEff");
    switch (state) {
        case FORGEARM:
        case FUSEARM:
            moveDoors(kDoorsClosed, 0.3);
            glow.runAction(act::fadeOut(0.35));
            break;
        case FORGESUCC:
            moveDoors(kDoorsMiddle, 0.2);
            glow.runAction(act::fadeIn(0.25));
            // speedUp() hid the doors and the background; without this they would stay hidden
            // after the show.
            showDecor(true);
            // Fades up from the opacity of 0 that MakeMode::showArm() sets beforehand.
            layout_.get("armInfo").runAction(act::fadeIn(0.25));
            slideButtons(kButtonsIn, 0.25);
            break;
        case FORGEFAIL:
        case FUSEFAIL:
        case FUSESUCC:
            moveDoors(kDoorsOpen, 0.3);
            glow.runAction(act::fadeIn(0.35));
            showDecor(true);
            break;
        case RECASTARM:
            moveDoors(kDoorsClosed, 0.2);
            glow.runAction(act::fadeOut(0.25));
            slideButtons(kButtonsOut, 0.2);
            break;
        case RECASTFAIL:
            moveDoors(kDoorsOpen, 0.2);
            glow.runAction(act::fadeIn(0.25));
            showDecor(true);
            break;
        // Follows FORGESUCC, which has already brought back the glow and the decor, so only doors
        // and buttons move.
        case GETARM:
            moveDoors(kDoorsOpen, 0.2);
            slideButtons(kButtonsOut, 0.2);
            break;
    }
}

void ForgeShow::run(ForgeAniState state, Callback onClosed, Callback judge) {
    setState(state);
    start_->play("duanzaokaishi").show();
    app().playSound(SOUNDS_FX::FORGESTART);
    const double closingTime = state == ForgeAniState::RECASTARM ? kRecastClosingTime : kClosingTime;
    // The closing time outlasts the doors' own move (0.8 s against 0.3 s, for a recast 0.75 s
    // against 0.2 s), so onClosed works out of sight. It has to come before speedUp(), which hides
    // the doors. judge follows 8 s later, 8.8 s after the start or 8.75 s for a recast, with no
    // check here for an answer.
    layout_.get("Center").runSequence({act::delay(closingTime), act::call(std::move(onClosed)),
                                       act::call([this] { speedUp(); }), act::delay(kForgingTime),
                                       act::call(std::move(judge))});
}

void ForgeShow::end(ForgeAniState state, double delay, Callback then) {
    setState(state);
    layout_.get("Center").after(delay, [this, then = std::move(then)] {
        slowDown();
        // Empty when the caller ends the operation by itself, as the successful outcomes do.
        if (then) then();
    });
}

void ForgeShow::speedUp() {
    showDecor(false);
    forging_->play("duanzao");
    layout_.stop("SlowRotate");
    layout_.play("FastRotate");
    // Takes off the system of an earlier run, or each run would add one more.
    if (particles_) particles_->removeFromParent();
    particles_ = &scene_.addAt<ParticleSystem>(kParticlesZ, "particle/huiju.particle.json").setPosition(screenCenter());
}

void ForgeShow::slowDown() {
    layout_.stop("FastRotate");
    layout_.play("SlowRotate");
}

void ForgeShow::moveDoors(float inset, double time) {
    slidePair(layout_.get("leftPic"), layout_.get("rightPic"), inset, time);
}

void ForgeShow::slideButtons(float inset, double time) {
    slidePair(layout_.get("recastBtn"), layout_.get("getBtn"), inset, time);
}

void ForgeShow::showDecor(bool visible) {
    for (const char* name : {"leftPic", "rightPic", "stuffbg"}) layout_.get(name).setVisible(visible);
}

}  // namespace game
