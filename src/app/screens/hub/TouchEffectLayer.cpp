/*
 * Drops two particle effects where a touch begins and lets each remove itself two seconds later.
 */
#include "app/screens/hub/TouchEffectLayer.h"

#include "engine/scene/ParticleSystem.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kEffects[] = {"particle/huan_a.particle.json", "particle/star.particle.json"};
constexpr float kEffectScale = 1.5;
constexpr double kEffectTime = 2;

}  // namespace

TouchEffectLayer::TouchEffectLayer() {
    listenToTouches({.began = [this](const Touch& touch) {
        // The effects become children of this layer, so the touch position must first be turned
        // into its coordinates.
        mark(toLocal(touch.position));
        return TouchClaim::Decline;
    }});
}

void TouchEffectLayer::mark(Vec2 point) {
    for (const std::string_view file : kEffects) {
        Node& effect = add<ParticleSystem>(file).setPosition(point).setScale(kEffectScale);
        effect.runSequence({act::delay(kEffectTime), act::removeSelf()});
    }
}

}  // namespace game
