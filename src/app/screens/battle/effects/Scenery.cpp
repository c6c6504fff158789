/*
 * Puts weather and other scenery into a battle view, centred on the screen and at one common
 * depth. An armature's file has to be loaded before the armature is created; the weather functions
 * do this themselves, while playSceneAnimation() leaves it to its caller.
 */
#include "app/screens/battle/effects/Scenery.h"

#include "app/shell/GameArmature.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Preloader.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSceneryZ = 2;
constexpr int kRainyBackground = 0;
constexpr int kFireflyBackground = 3;
constexpr float kRainScale = 4;
constexpr float kStarsBelowTop = 184;

constexpr int kMeteors = 2;
constexpr Vec2 kMeteorFromCenter{0, 380};
constexpr int kMeteorSpread = 150;
constexpr int kLongestMeteorPause = 2;
constexpr double kMeteorTick = 0.016;

Armature& addScenery(Node& view, std::string_view name, float scale = 2) {
    return view.addChild(Common::createGameArmature(name, screenCenter(), scale), kSceneryZ);
}

void addMeteor(Node& view) {
    Armature& meteor = addScenery(view, "liuxing");
    meteor.setPosition(screenCenter() + kMeteorFromCenter);
    // The countdown lives in the closure from tick to tick. It starts at 0, so the first tick
    // launches the meteor.
    meteor.every(kMeteorTick, [&meteor, countdown = 0.0]() mutable {
        if (countdown > 0) {
            countdown -= kMeteorTick;
            return;
        }
        // The pause is in seconds and runs from the launch, so it includes the flight. A pause of
        // 1 falls by 0.016 a tick and is used up after 63 ticks; 0 launches again on the next one.
        countdown = rng().between(0, kLongestMeteorPause);
        meteor.setRotation(rng().between(-60, -40));
        meteor.setX(screenCenter().x + rng().between(-kMeteorSpread, kMeteorSpread));
        meteor.play("liuxingFX");
    });
}

void addFireflyNight(Node& view) {
    loadArmatureFile("effect/sceneEffect/3/yinghuochong_a.anim.json");
    // The movement's name differs from the armature's here, so playSceneAnimation() would not do.
    addScenery(view, "yinghuochong_a").play("yinghuochong");
    view.add<ParticleSystem>("particle/little star.particle.json")
        .setPosition({screenCenter().x, screenSize().height - kStarsBelowTop});
    loadArmatureFile("effect/mainscene/liuxing/liuxing.anim.json");
    for (int n = 0; n < kMeteors; ++n) addMeteor(view);
}

}  // namespace

void loadAnimation(Node& view, std::string_view path) {
    loadArmatureFile(path);
    view.add<Preloader>(picturesOfArmatureFile(path));
}

Armature& playSceneAnimation(Node& view, std::string_view name, float scale) {
    return addScenery(view, name, scale).play(name);
}

void addRain(Node& view) {
    loadArmatureFile("effect/sceneEffect/0/yu.anim.json");
    playSceneAnimation(view, "yu", kRainScale);
}

void addWeather(Node& view, int backgroundId) {
    // Backgrounds other than 0 and 3 get no weather.
    if (backgroundId == kRainyBackground) {
        addRain(view);
    } else if (backgroundId == kFireflyBackground) {
        addFireflyNight(view);
    }
}

}  // namespace game
