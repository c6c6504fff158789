// The actions that change a node. Those made of other actions are in ActionGroups.

#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/ActionRecipe.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// How long after a turn of its frames an animation is woken: more than the rounding of the time it is given.
constexpr double kPastTheTurn = 1e-5;

class CustomRecipe final : public ActionRecipe {
public:
    CustomRecipe(double duration, std::function<ActionStep(Node&)> start, bool setsVisibility = false,
                 bool onlyMoves = false)
        : duration_(duration > 0 ? duration : 0),
          start_(std::move(start)),
          setsVisibility_(setsVisibility),
          onlyMoves_(onlyMoves) {}

    double duration() const override { return duration_; }
    bool setsVisibility() const override { return setsVisibility_; }
    bool onlyMoves() const override { return onlyMoves_; }
    std::unique_ptr<ActionRun> start(Node& node) const override {
        return std::make_unique<Run>(duration_, start_(node));
    }

private:
    struct Run final : ActionRun {
        Run(double duration, ActionStep step) : duration(duration), step(std::move(step)) {}

        bool seek(const ActionTarget& target, double time) override {
            const bool isOver = hasReached(time, duration);
            step(target.node(), isOver ? 1 : static_cast<float>(time / duration));
            return isOver;
        }

        double duration;
        ActionStep step;
    };

    double duration_;
    std::function<ActionStep(Node&)> start_;
    bool setsVisibility_;
    bool onlyMoves_;
};

/// An action that changes only its node's place, scale, rotation or opacity.
Action moving(double duration, std::function<ActionStep(Node&)> start) {
    return Action(std::make_shared<CustomRecipe>(duration, std::move(start), false, true));
}

/// Changes nothing, so the frame loop may sleep through it.
class DelayRecipe final : public ActionRecipe {
public:
    explicit DelayRecipe(double duration) : duration_(std::max(duration, 0.0)) {}

    double duration() const override { return duration_; }
    // A pause changes nothing, but what follows it may move at once and fast, which the speed of the samples in the
    // pause cannot foresee: a loop that pauses is sampled at every ambient frame.
    bool onlyMoves() const override { return duration_ == 0; }
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(duration_); }

private:
    struct Run final : ActionRun {
        explicit Run(double duration) : duration(duration) {}

        bool seek(const ActionTarget&, double time) override { return hasReached(time, duration); }
        double idleAfter(double time) const override { return std::max(duration - time, 0.0); }

        double duration;
    };

    double duration_;
};

/// Shows sheet frames in turn. Between two turns it changes nothing, so the frame loop sleeps until the next: a
/// twinkle of 14 frames a second is sampled 14 times a second, not at every ambient frame.
class AnimateRecipe final : public ActionRecipe {
public:
    AnimateRecipe(std::vector<std::string> frames, double frameTime)
        : pictures_(std::make_shared<std::vector<Picture>>()),
          duration_(std::max(frameTime, 0.0) * static_cast<double>(frames.size())) {
        // The frames that are loaded by now are held, so that a purge cannot take them away.
        for (std::string& name : frames) {
            pictures_->push_back(Picture::hasFrame(name) ? Picture::fromFrame(name) : Picture{std::move(name)});
        }
    }

    double duration() const override { return duration_; }
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(pictures_, duration_); }

private:
    struct Run final : ActionRun {
        Run(std::shared_ptr<std::vector<Picture>> pictures, double duration)
            : pictures(std::move(pictures)), duration(duration) {}

        size_t indexAt(double time) const {
            const float progress = hasReached(time, duration) ? 1 : static_cast<float>(time / duration);
            return std::min(static_cast<size_t>(progress * static_cast<float>(pictures->size())), pictures->size() - 1);
        }
        bool seek(const ActionTarget& target, double time) override {
            if (pictures->empty()) return hasReached(time, duration);
            Picture& picture = (*pictures)[indexAt(time)];
            if (!picture) picture = Picture::fromFrame(picture.name);
            dynamic_cast<Sprite&>(target.node()).setPicture(picture);
            return hasReached(time, duration);
        }
        double idleAfter(double time) const override {
            if (pictures->size() < 2 || !(duration > 0)) return 0;
            // The next turn is where the index that seek takes grows; the wake comes a little after it, so that
            // rounding cannot leave it a frame short.
            const double frameTime = duration / static_cast<double>(pictures->size());
            const double turn = std::min(static_cast<double>(indexAt(time) + 1) * frameTime, duration);
            return std::max(turn - time, 0.0) + kPastTheTurn;
        }

        std::shared_ptr<std::vector<Picture>> pictures;
        double duration;
    };

    std::shared_ptr<std::vector<Picture>> pictures_;
    double duration_;
};

Action stateless(double duration, ActionStep step, bool setsVisibility = false) {
    return Action(std::make_shared<CustomRecipe>(
        duration, [step = std::move(step)](Node&) -> ActionStep { return step; }, setsVisibility));
}

/// Moves a node along `path`, on top of whatever else moves it meanwhile.
template <class Path>
ActionStep follow(const Node& node, Path path) {
    return [path, last = node.position(), pushed = Vec2()](Node& moved, float progress) mutable {
        pushed = pushed + (moved.position() - last);
        last = path(progress) + pushed;
        moved.setPosition(last);
    };
}

ActionStep followLine(const Node& node, Vec2 end) {
    return follow(node, [start = node.position(), end](float t) {
        return Vec2{std::lerp(start.x, end.x, t), std::lerp(start.y, end.y, t)};
    });
}

ActionStep followCurve(const Node& node, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(node, [=, start = node.position()](float t) {
        const float u = 1 - t;
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

/// Says that the node's scale is in motion for as long as a run holds it.
class ScaleMotion {
public:
    explicit ScaleMotion(Node& node) : node_(&node) { node.beginScaling(); }
    ~ScaleMotion() {
        if (node_) node_->endScaling();
    }
    ScaleMotion(const ScaleMotion&) = delete;
    ScaleMotion& operator=(const ScaleMotion&) = delete;

private:
    Weak<Node> node_;
};

ActionStep scaleStep(Node& node, float x, float y) {
    return [=, fromX = node.scaleX(), fromY = node.scaleY(), motion = std::make_shared<ScaleMotion>(node)](
               Node& scaled, float t) { scaled.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t)); };
}

ActionStep rotationStep(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(std::lerp(from, to, t)); };
}

ActionStep opacityStep(float from, float to) {
    return [=](Node& node, float t) { node.setOpacity(std::lerp(from, to, t)); };
}

}  // namespace

Action custom(double duration, std::function<ActionStep(Node&)> start) {
    return Action(std::make_shared<CustomRecipe>(duration, std::move(start)));
}

Action moveTo(double duration, Vec2 position) {
    return moving(duration, [=](Node& node) { return followLine(node, position); });
}

Action moveBy(double duration, Vec2 offset) {
    return moving(duration, [=](Node& node) { return followLine(node, node.position() + offset); });
}

Action bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return moving(duration, [=](Node& node) { return followCurve(node, control1, control2, end); });
}

Action bezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return moving(duration, [=](Node& node) {
        const Vec2 start = node.position();
        return followCurve(node, start + control1, start + control2, start + end);
    });
}

Action scaleTo(double duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(double duration, float x, float y) {
    return moving(duration, [=](Node& node) { return scaleStep(node, x, y); });
}

Action scaleBy(double duration, float factor) {
    return moving(duration,
                  [=](Node& node) { return scaleStep(node, node.scaleX() * factor, node.scaleY() * factor); });
}

Action rotateTo(double duration, float degrees) {
    return moving(duration, [=](Node& node) {
        return rotationStep(degrees - std::remainder(degrees - node.rotation(), 360.0f), degrees);
    });
}

Action rotateBy(double duration, float degrees) {
    return moving(duration, [=](Node& node) { return rotationStep(node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(double duration, float opacity) {
    return moving(duration, [=](Node& node) { return opacityStep(node.opacity(), opacity); });
}

Action fadeBy(double duration, float change) {
    return moving(duration, [=](Node& node) { return opacityStep(node.opacity(), node.opacity() + change); });
}

Action fadeIn(double duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(double duration) {
    return fadeTo(duration, 0);
}

Action blink(double duration, int times) {
    return Action(std::make_shared<CustomRecipe>(
        duration,
        [times](Node& node) -> ActionStep {
            return [times, wasVisible = node.isVisible()](Node& blinking, float t) {
                blinking.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) >= 0.5f : wasVisible);
            };
        },
        true));
}

Action animate(std::vector<std::string> frames, double frameTime) {
    return Action(std::make_shared<AnimateRecipe>(std::move(frames), frameTime));
}

Action tween(double duration, std::function<void(float)> step) {
    return stateless(duration, [step = std::move(step)](Node&, float t) { step(t); });
}

Action delay(double duration) {
    return Action(std::make_shared<DelayRecipe>(duration));
}

Action place(Vec2 position) {
    return moving(
        0, [position](Node&) -> ActionStep { return [position](Node& node, float) { node.setPosition(position); }; });
}

Action show() {
    return stateless(
        0, [](Node& node, float) { node.show(); }, true);
}

Action hide() {
    return stateless(
        0, [](Node& node, float) { node.hide(); }, true);
}

Action call(std::function<void()> callback) {
    // Every run calls the one callback, so what it counts lasts from one repeat to the next.
    const auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    return stateless(0, [shared](Node&, float) {
        if (*shared) guarded(*shared);
    });
}

Action removeSelf() {
    return stateless(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::act
