/*
 * Presents the grade of a fight and then waits for one tap. The constructor keeps the tap area
 * shut, and present() starts the effects for the grade and opens the area once the last of them
 * has begun or settled. Victories are built from armature pieces in a separate effect layer, the
 * other grades from a widget of the layout. The tap then either pops an arena battle or adds the
 * award layer, and the result music follows a different route in each case.
 */
#include "app/screens/battle/result/MissionFiniRankLayer.h"

#include "app/screens/battle/result/MissionCompletedLayer.h"
#include "app/shell/GameArmature.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

constexpr int kEffectZ = 110;
constexpr Vec2 kTitlePlace{0, 105};
constexpr float kSingleMarkX = -7;
constexpr double kMarkDelay = 1;
constexpr double kSecondMarkDelay = 1.1;
constexpr double kGrowTime = 0.2;
constexpr double kSettleTime = 0.1;

void playResultMusic(ResultGrade star) {
    app().playMusic(isDefeat(star) ? SOUNDS_FX::ATTACKFAIL : SOUNDS_FX::ATTACKSUSSCE, false);
}

}  // namespace

MissionFiniRankLayer::MissionFiniRankLayer(ResultInfo resultInfo, Node& parent)
    : Layout("Json/EditCard/Battle_Completed1.json"),
      resultInfo_(std::move(resultInfo)),
      mainLayout_(parent),
      effectLayer_(parent.scene()->addAt<Layer>(kEffectZ)),
      tapArea_(get("Panel_Center")) {
    loadArmatureFile("effect/jiesuan/jiesuan.anim.json");
    // Touch stays off until openTapAreaAfter, so that a tap cannot cut the grade short.
    tapArea_.onTap([this] { onTapArea(); }).setTouchEnabled(false);
    present();
}

void MissionFiniRankLayer::present() {
    switch (resultInfo_.star) {
        case ResultGrade::Wansheng:
            addPiece(kTitlePlace).play("wansheng");
            addStarredMark(-62, -55, kMarkDelay);
            addStarredMark(48, 55, kSecondMarkDelay);
            // The wait matches the later of the two marks, 1.1 s.
            return openTapAreaAfter(kSecondMarkDelay);
        case ResultGrade::Shengli:
            addPiece(kTitlePlace).play("shengli");
            addStarredMark(kSingleMarkX, 0, kMarkDelay);
            return openTapAreaAfter(kMarkDelay);
        case ResultGrade::Xiaosheng:
            addPiece(kTitlePlace).play("xiaosheng");
            after(kMarkDelay, [this] { addPiece({kSingleMarkX, 0}).play("A"); });
            return openTapAreaAfter(kMarkDelay);
        case ResultGrade::Xiaobai: return popIn("Xiaobai");
        case ResultGrade::Dabai: return popIn("Dabai");
        case ResultGrade::Wanbai: return popIn("Wanbai");
    }
    // A grade outside the enum has no effects to wait for, so the area opens at once and the
    // player can still go on.
    logLine("Unknown fight grade {}", static_cast<int>(resultInfo_.star));
    tapArea_.setTouchEnabled(true);
}

Armature& MissionFiniRankLayer::addPiece(Vec2 fromCenter) {
    // Pieces are centred on the screen and sit at z 1, which leaves z 0 free for the stars of
    // addStarredMark.
    return effectLayer_.addChild(Common::createGameArmature("jiesuan", screenCenter() + fromCenter), 1);
}

void MissionFiniRankLayer::addStarredMark(float x, float starsX, double delay) {
    after(delay, [this, x, starsX] {
        addPiece({starsX, 0}).play("star particle").setZ(0);
        addPiece({x, 0}).play("S");
    });
}

// Grows from 0.1 to 1.5 in 0.2 s and settles at 1 in another 0.1 s, so taps count from 0.3 s on.
void MissionFiniRankLayer::popIn(std::string_view gradeWidget) {
    get(gradeWidget).setScale(0.1).show().runSequence({act::scaleTo(kGrowTime, 1.5), act::scaleTo(kSettleTime, 1)});
    openTapAreaAfter(kGrowTime + kSettleTime);
}

void MissionFiniRankLayer::openTapAreaAfter(double delay) {
    after(delay, [this] { tapArea_.setTouchEnabled(true); });
}

void MissionFiniRankLayer::onTapArea() {
    tapArea_.hide();
    // This layer hangs on the scene and not on this node, so it has to be hidden by itself.
    effectLayer_.hide();
    Node* heroes = mainLayout_.find("Panel_hero");
    Node* enemies = mainLayout_.find("Panel_enemy");
    // The two rows are hidden together or not at all.
    if (heroes && enemies) {
        heroes->hide();
        enemies->hide();
    }
    if (resultInfo_.isPvp) {
        // Has to be set before popView, because onExit reads it when the view goes.
        musicDue_ = true;
        app().popView();
    } else {
        get("Panel_0").add<MissionCompletedLayer>(resultInfo_);
        playResultMusic(resultInfo_.star);
    }
}

// Any exit other than the arena tap finds musicDue_ false and plays nothing. The grade is copied
// into the callback, which runs after this layer has left.
void MissionFiniRankLayer::onExit() {
    // The scene below starts its own music as it is uncovered; this must come after that to play on over it.
    if (std::exchange(musicDue_, false)) scheduler().startOnce(0, [star = resultInfo_.star] { playResultMusic(star); });
}

}  // namespace game
