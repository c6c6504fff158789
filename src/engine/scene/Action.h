#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class ActionRecipe;

/// What a node is to do over time. A value: it can be kept, copied and run on any number of nodes.
class Action {
public:
    explicit Action(std::shared_ptr<const ActionRecipe> recipe) : recipe_(std::move(recipe)) {}

    const ActionRecipe& recipe() const { return *recipe_; }

private:
    std::shared_ptr<const ActionRecipe> recipe_;
};

/// Times are in seconds and angles in degrees, clockwise. Moves that run together add up.
namespace act {

Action moveTo(double duration, Vec2 position);
Action moveBy(double duration, Vec2 offset);
Action bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(double duration, float scale);
Action scaleTo(double duration, float x, float y);
Action scaleBy(double duration, float factor);
/// Turns the shorter way round.
Action rotateTo(double duration, float degrees);
Action rotateBy(double duration, float degrees);
Action fadeTo(double duration, float opacity);
Action fadeBy(double duration, float change);
/// From the present opacity to full, and to none.
Action fadeIn(double duration);
Action fadeOut(double duration);
Action blink(double duration, int times);
/// Shows the named sheet frames in turn on a sprite.
Action animate(std::vector<std::string> frames, double frameTime);
/// Calls `step` with the share of the time that has passed, ending with 1.
Action tween(double duration, std::function<void(float)> step);
Action delay(double duration);

Action place(Vec2 position);
Action show();
Action hide();
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once; lasts as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

/// Marks the pace of an action where the rule cannot tell it: an endless action is sampled at the ambient pace, any
/// other every frame (see Pace). A loop that a screen restarts from a callback, say, is ambient all the same.
Action ambient(Action action);
Action everyFrame(Action action);

Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);

}  // namespace act
}  // namespace engine
