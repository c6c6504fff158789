/*
 * Shows the attackers' portraits over a battle view. The ordinary sweeps of both sides share one
 * layout, which is added once and reused, so a new sweep changes its picture and starts its
 * timeline. The perfect attack instead gets a layout of its own, removed when its animation ends.
 */
#include "app/screens/battle/effects/SkillLayer.h"

#include "app/shell/AssetPaths.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kCutInZ = 5;
constexpr Vec2 kPlayerStars{100, 0};
constexpr Vec2 kEnemyStars{-10, 250};

}  // namespace

SkillLayer::SkillLayer(Node& parent)
    : parent_(parent), hugeIconLayout_(parent.addAt<Layout>(kCutInZ, "Json/Battle_HugeIcon/Battle_HugeIcon.json")) {
    hugeIconLayout_.setName("skillLayer");
}

void SkillLayer::playPlayerAnime(int iconId) {
    sweep(iconId, "Icon_Hero", "leftToRight");
    addStars("particle/Particle_star_1.particle.json", kPlayerStars);
}

void SkillLayer::playEnemyAnime(int iconId) {
    sweep(iconId, "EnemyIcon", "rightToLeft");
    addStars("particle/Particle_star_2.particle.json", kEnemyStars);
}

void SkillLayer::playPerfectAtk(int iconId, Callback onEnd) {
    auto& cutIn = parent_.addAt<Layout>(kCutInZ, "Json/Battle_PerfectAtk/Battle_PerfectAtk.json");
    Sprite& background = cutIn.image("bg");
    // The background is scaled to the full screen height: a picture 480 high on a screen of 960 is
    // doubled. The check avoids dividing by a height of zero.
    if (background.size().height > 0) background.setScale(screenSize().height / background.size().height);
    for (const char* name : {"normalIcon", "bigIcon", "blackIcon"}) {
        cutIn.image(name).setTexture(Common::getHugeIconPathById(iconId));
    }
    cutIn.get("particle").add<ParticleSystem>("particle/sakura.particle.json").setPosition(screenCenter());
    cutIn.play("Animation0", [&cutIn, onEnd = std::move(onEnd)] {
        // The cut-in is still in the view while onEnd runs, and is removed only afterwards.
        onEnd();
        cutIn.removeFromParent();
    });
}

void SkillLayer::sweep(int iconId, std::string_view image, std::string_view timeline) {
    hugeIconLayout_.image(image).setTexture(Common::getHugeIconPathById(iconId));
    hugeIconLayout_.play(timeline);
}

void SkillLayer::addStars(std::string_view file, Vec2 fromCenter) {
    // Each call adds a new particle system, which removes itself once it has finished.
    parent_.addAt<ParticleSystem>(kCutInZ, file).removeOnFinish().setPosition(screenCenter() + fromCenter);
}

}  // namespace game
