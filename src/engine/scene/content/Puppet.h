#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/content/Motion.h"

namespace engine {

/// A node as motions move it. It remembers how the node rests, which the relative tracks start from; whatever code
/// sets on the node in between becomes the new rest.
class Puppet {
public:
    explicit Puppet(Node& node);

    /// Null once the node is gone.
    Node* node() const { return node_.get(); }
    /// Shows a motion at a time since its timeline began. A cycling motion follows `clock`, which never loops.
    void pose(const Motion& motion, double time, double clock);

private:
    template <class T>
    struct Resting {
        /// The rest, given the value that the node has now.
        T from(T present) {
            if (!(present == posed)) rest = present;
            return rest;
        }
        T rest{};
        T posed{};
    };

    void set(Property property, const Track::Value& value);

    Weak<Node> node_;
    Resting<Vec2> position_;
    Resting<Vec2> scale_;
    Resting<float> opacity_;
};

}  // namespace engine
