#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// A row of widgets that a layout repeated, of which only some may be shown: the shown ones stand side by side, as far
/// apart as the layout set the copies, about the middle of the whole row, so that two of four are not left of centre.
class ShownRow {
public:
    /// Remembers the middle and the step of the places that the layout gave the cells, in their order.
    explicit ShownRow(std::vector<Node*> cells);

    /// Places the shown cells, in their order; a hidden one keeps its place. Call it after showing or hiding cells.
    void lineUp() const;

private:
    std::vector<Node*> cells_;
    Vec2 middle_;
    Vec2 step_;
};

}  // namespace engine
