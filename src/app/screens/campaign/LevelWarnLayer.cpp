/*
 * Builds a warning from sprites that animate themselves: a pulsing mask over the whole layer, a
 * pulsing frame in the middle, two banners that slide away and a sound. The constructor picks the
 * pictures by type. `raiseAlarm` lays the shared parts and gives the frame, and the text pieces
 * then slam onto that frame one after another. Nothing here removes the layer, and the pulses have
 * no end of their own.
 */
#include "app/screens/campaign/LevelWarnLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

const std::string kBossFolder = "Json/WarnLayer/boss/";
const std::string kHoleFolder = "Json/WarnLayer/hole/";

constexpr int kFrameZ = 1;
constexpr int kBannerZ = 2;
constexpr int kPieceZ = 1;

constexpr double kPulseTime = 1;
constexpr float kFaintMask = 52;
constexpr float kFaintFrame = 168;
constexpr float kBannerMargin = 20;
constexpr float kBannerSweep = 1000;
constexpr double kSweepTime = 3.5;

constexpr float kPieceStartScale = 8;
constexpr double kPieceStagger = 0.08;
constexpr double kSlamTime = 0.1;

/// From the middle of the frame.
constexpr Vec2 kBossPieces[] = {{-256, 0}, {-178, 0}, {-100, 0}, {-22, 0}, {100, 0}, {178, 0}, {256, 0}};
constexpr Vec2 kHolePieces[] = {{-48, -22}, {48, -22}, {-96, -128}, {0, -128}, {96, -128}};
constexpr int kBossFirstPhrase = 4;
constexpr double kPhrasePause = 0.1;

// One beat lasts two seconds: one down to `faint`, one back to full opacity.
Action pulse(float faint) {
    return act::forever(act::sequence({act::fadeTo(kPulseTime, faint), act::fadeTo(kPulseTime, 255)}));
}

// The piece waits unseen at eight times its size. Once `wait` is over, `fadeIn(0)` shows it at one
// stroke and it shrinks into place within 0.1 s. `place` counts from the frame's middle, so the
// frame must have its size by then.
void slamIn(Node& frame, const std::string& picture, Vec2 place, double wait) {
    frame.addAt<Sprite>(kPieceZ, picture)
        .setName("Piece")
        .setPosition(frame.size().center() + place)
        .setScale(kPieceStartScale)
        .setOpacity(0)
        .runSequence({act::delay(wait), act::fadeIn(0), act::scaleTo(kSlamTime, 1)});
}

void bossAction(Node& frame) {
    for (int k = 1; k <= std::ssize(kBossPieces); ++k) {
        // Piece 4 starts at 0.32 s and piece 5 at 5 * 0.08 + 0.1 = 0.5 s, so the second phrase
        // comes after a gap of 0.18 s instead of 0.08 s.
        const double wait = k * kPieceStagger + (k > kBossFirstPhrase ? kPhrasePause : 0);
        slamIn(frame, kBossFolder + formatText("text%d.png", k), kBossPieces[k - 1], wait);
    }
}

void holeAction(Node& frame) {
    for (int k = 1; k <= std::ssize(kHolePieces); ++k) {
        slamIn(frame, kHoleFolder + formatText("text%d.png", k), kHolePieces[k - 1], k * kPieceStagger);
    }
}

}  // namespace

LevelWarnLayer::LevelWarnLayer(WarnType type) {
    if (type == WarnType::BOSS) showBossWarn();
    if (type == WarnType::HOLE) showHoleWarn();
}

void LevelWarnLayer::showBossWarn() {
    bossAction(raiseAlarm(kBossFolder + "red.png", kBossFolder + "frame.png", kBossFolder + "banner.png"));
}

void LevelWarnLayer::showHoleWarn() {
    holeAction(raiseAlarm(kHoleFolder + "lanping.png", kHoleFolder + "sanjiaoxing.png", kHoleFolder + "bjingshi.png"));
}

Node& LevelWarnLayer::raiseAlarm(const std::string& mask, const std::string& frame, const std::string& banner) {
    app().playSound(SOUNDS_FX::BOSSWARN);
    add<Sprite>(mask).setSize(size()).setPosition(screenCenter()).runAction(pulse(kFaintMask));
    // The upper banner leaves to the left and the lower one to the right, each by 1000 in 3.5 s,
    // about 286 a second.
    addAt<Sprite>(kBannerZ, banner)
        .setAnchor(anchor::kLeft)
        .setPosition({0, size().height - kBannerMargin})
        .runAction(act::moveBy(kSweepTime, {-kBannerSweep, 0}));
    addAt<Sprite>(kBannerZ, banner)
        .setAnchor(anchor::kRight)
        .setPosition({size().width, kBannerMargin})
        .runAction(act::moveBy(kSweepTime, {kBannerSweep, 0}));

    Node& holder = addAt<Sprite>(kFrameZ, frame).setName("WarnFrame").setPosition(screenCenter());
    holder.runAction(pulse(kFaintFrame));
    return holder;
}

}  // namespace game
