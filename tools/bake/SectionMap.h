#pragma once

#include <utility>
#include <vector>

#include "bake/Scope.h"

namespace bake {

/// Where the nodes, roads and scenery of a section lie on its map. Places count from the lower left corner.
struct SectionMap {
    /// Larger than any screen, so that there is always something to drag. A map of many rows is taller.
    static constexpr int kWidth = 800;
    static constexpr int kLeastHeight = 1500;
    /// No picture, at the highest density it is baked at, may be taller than so many pixels.
    static constexpr int kTallestPicture = 4096;

    struct Point {
        int x, y;
    };
    struct Node {
        /// Its row in the table of nodes.
        const Value* row;
        Point at;
    };

    /// The start comes first, at the bottom, and every road leads upwards.
    std::vector<Node> nodes;
    std::vector<std::pair<Point, Point>> roads;
    /// Places clear of roads and nodes, the farthest first.
    std::vector<Point> clearings;
    int height = kLeastHeight;
};

/// Lays out all that can be reached from the start node. Throws for a road that leads nowhere or in a circle.
SectionMap planSectionMap(int startId, const Value& nodeTable);

}  // namespace bake
