#pragma once

#include <memory>
#include <vector>

#include "engine/base/Weak.h"
#include "engine/scene/Touch.h"

namespace engine {

class Node;

/// Gives the one finger, the wheel and the back key to the nodes of a scene, from the top down.
class TouchDispatcher {
public:
    void begin(Node& scene, Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();
    /// Whether a finger is down.
    bool isDown() const { return isDown_; }

    static void turnWheel(Node& scene, Vec2 point, Vec2 steps);
    static void pressBackKey(Node& scene);

private:
    enum class Role { Listener, Press, Drag };

    struct Follower {
        Weak<Node> node;
        Role role;
        std::shared_ptr<TouchListener> listener;
        bool isDone = false;
    };

    /// The showing nodes that have any input, topmost first.
    static std::vector<Weak<Node>> topDown(Node& scene);
    static void collect(Node& node, std::vector<Weak<Node>>& nodes);

    /// True when the node swallows the touch.
    bool offer(const Weak<Node>& node);
    void watchDrags(const std::vector<Weak<Node>>& watchers);
    void deliverToAll(TouchPhase phase);
    void deliver(size_t follower, TouchPhase phase);
    void deliverPress(const Weak<Node>& node, TouchPhase phase) const;
    void giveTo(size_t dragger);

    std::vector<Follower> followers_;
    Touch touch_;
    bool isDown_ = false;
};

}  // namespace engine
