/*
 * Builds one shake cycle and runs it on a node as often as asked; createShake() must succeed
 * before playShake() has an effect.
 */
#include "app/screens/battle/effects/SceneShake.h"

#include "engine/base/Log.h"

namespace game {

using namespace engine;

void SceneShake::createShake(double stepTime, float amplitude, bool vertical) {
    if (stepTime <= 0 || amplitude <= 0) return logLine("SceneShake:createShake: invalid parameter");
    const Vec2 step = vertical ? Vec2(0, amplitude) : Vec2(amplitude, 0);
    const Action out = act::moveBy(stepTime, step);
    const Action back = act::moveBy(stepTime, -step);
    // An amplitude of 10 leads through offsets 10, 0, -10 and 0. The steps are relative and add up
    // to nothing.
    shake_ = act::sequence({out, back, back, out});
}

void SceneShake::playShake(Node* node, int count) const {
    if (!node || count < 1) return logLine("Error: playShake = invalid parameter");
    if (!shake_) return logLine("Error: SceneShake hasn't be set");
    node->runAction(act::repeat(*shake_, count));
}

}  // namespace game
