#include "engine/scene/LoopPacing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ActionRecipe.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The least change that shows: so far, in points, or so much of the opacity or a colour's channel, of 255.
constexpr float kLeastMove = 0.35f;
constexpr float kLeastTint = 2;
constexpr double kSpeedKept = 0.75;

/// What a node shows within, in its own space: its rectangle, or else its children's.
Rect extentOf(const Node& node) {
    if (const Rect own{{}, node.size()}; !own.isEmpty()) return own;
    std::optional<Rect> extent;
    for (const Node* child : node.children()) {
        const Rect box = child->transform().apply(Rect{{}, child->size()});
        if (!box.isEmpty()) extent = extent ? extent->united(box) : box;
    }
    return extent.value_or(Rect{});
}

}  // namespace

bool LoopPacing::isDue(double sinceShown) const {
    return hasReached(sinceShown * speed_, 1) || hasReached(sinceShown, kLongestWait);
}

void LoopPacing::showed(const std::vector<Node*>& nodes, double sinceShown) {
    std::vector<Look> looks;
    looks.reserve(nodes.size());
    for (const Node* node : nodes) looks.push_back(lookOf(*node));
    if (looks.size() == shown_.size() && sinceShown > 0) {
        float change = 0;
        for (size_t i = 0; i < looks.size(); ++i) change = std::max(change, changeBetween(shown_[i], looks[i]));
        const double measured = change / sinceShown;
        // Across a turn (a bob at the top of its rise), the change shown is small though the loop moves as fast as
        // before: the speed taken falls by no more than a share at each sample.
        speed_ = std::isinf(speed_) ? measured : std::max(measured, speed_ * kSpeedKept);
    } else {
        speed_ = std::numeric_limits<double>::infinity();
    }
    shown_ = std::move(looks);
}

LoopPacing::Look LoopPacing::lookOf(const Node& node) {
    Look look{std::nullopt, node.opacity(), node.color(), node.isVisible()};
    const Rect extent = extentOf(node);
    if (extent.isEmpty()) return look;
    const Transform world = node.worldTransform();
    look.corners = {world.apply(Vec2{extent.left(), extent.bottom()}),
                    world.apply(Vec2{extent.right(), extent.bottom()}), world.apply(Vec2{extent.left(), extent.top()}),
                    world.apply(Vec2{extent.right(), extent.top()})};
    return look;
}

float LoopPacing::changeBetween(const Look& before, const Look& after) {
    if (before.visible != after.visible || !before.corners || !after.corners) {
        return std::numeric_limits<float>::infinity();
    }
    float change = std::abs(after.opacity - before.opacity) / kLeastTint;
    for (size_t i = 0; i < before.corners->size(); ++i) {
        const Vec2 moved = (*after.corners)[i] - (*before.corners)[i];
        change = std::max(change, std::hypot(moved.x, moved.y) / kLeastMove);
    }
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        change = std::max(change, std::abs(float(after.color.*channel) - float(before.color.*channel)) / kLeastTint);
    }
    return change;
}

}  // namespace engine
