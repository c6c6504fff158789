#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// When an ambient loop that moves nodes is next worth sampling. Many move slowly: a portrait that breathes by 1.8 %
/// in 4 s moves its edge by a third of a point in 1/30 s, a badge that pulses by 30 % a second its own by a fifth. Such
/// a loop is sampled again once what it moves would have changed by the least that shows, at the speed of its last
/// two samples, and at least every `kLongestWait`. Its time is kept, so each sample shows it where it is at that
/// moment.
class LoopPacing {
public:
    /// The speed may have grown since it was measured.
    static constexpr double kLongestWait = 0.2;

    /// Whether a sample is worth showing `sinceShown` seconds after the last one shown.
    bool isDue(double sinceShown) const;
    /// A sample has shown the nodes, `sinceShown` seconds after the one before.
    void showed(const std::vector<Node*>& nodes, double sinceShown);

private:
    /// How a node looks, as far as such a loop changes it.
    struct Look {
        /// Of what it shows within; none for a node that has no size, nor any child that has one.
        std::optional<std::array<Vec2, 4>> corners;
        float opacity;
        Color color;
        bool visible;
    };

    static Look lookOf(const Node& node);
    /// How far apart two looks are, as a share of the least change that shows.
    static float changeBetween(const Look& before, const Look& after);

    /// Of the least change that shows, a second; unknown until it has been shown twice.
    double speed_ = std::numeric_limits<double>::infinity();
    std::vector<Look> shown_;
};

}  // namespace engine
