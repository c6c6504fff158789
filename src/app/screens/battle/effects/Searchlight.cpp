/*
 * Builds the whole search as one sequence on the circle that cuts the hole in the veil. The circle
 * grows from nothing, follows three curves and then opens or closes, after which the veil leaves
 * its parent and onEnd is called.
 */
#include "app/screens/battle/effects/Searchlight.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr float kAlphaThreshold = 0.5;
constexpr uint8_t kVeilAlpha = 200;
constexpr float kWideOpen = 15;

/// Two control points and the end of each sweep, from the middle of the screen.
constexpr std::array<std::array<Vec2, 3>, 3> kSweeps{{
    {{{20, 0}, {120, -350}, {230, 0}}},
    {{{120, 350}, {-120, -350}, {-230, 0}}},
    {{{-120, 350}, {0, 0}, {0, 0}}},
}};

}  // namespace

Searchlight::Searchlight(const Pace& pace, bool found, Callback onEnd) : StencilClip(kAlphaThreshold) {
    add<ColorLayer>(Color::black(kVeilAlpha));

    const Vec2 middle = screenCenter();
    std::vector<Action> steps{act::scaleTo(pace.open, 1)};
    for (size_t n = 0; n < kSweeps.size(); ++n) {
        // Each curve starts where the last one ended: the hole goes 230 to the right, then 230 to
        // the left, then back to the middle. The points are offsets, while bezierTo() takes
        // positions, so the middle is added.
        const auto& [control1, control2, end] = kSweeps[n];
        steps.push_back(act::bezierTo(pace.sweeps[n], middle + control1, middle + control2, middle + end));
    }
    steps.push_back(act::scaleTo(pace.end, found ? kWideOpen : 0));
    steps.push_back(act::call([this, onEnd = std::move(onEnd)] {
        removeFromParent();
        onEnd();
    }));
    addShape<Sprite>("circle.png").setPosition(middle).setScale(0).runSequence(std::move(steps));
}

}  // namespace game
