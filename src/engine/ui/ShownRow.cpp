/*
 * Centres the visible cells of a row, using spacing taken once from their first positions, before
 * lineUp moves anything.
 */
#include "engine/ui/ShownRow.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

ShownRow::ShownRow(std::vector<Node*> cells) : cells_(std::move(cells)) {
    if (cells_.empty()) return;
    const Vec2 first = cells_.front()->position();
    const Vec2 last = cells_.back()->position();
    middle_ = (first + last) * 0.5f;
    // Cells at x 0, 100, 200 and 300 give middle 150 and step 100; two shown ones then go to 100
    // and 200.
    if (cells_.size() > 1) step_ = (last - first) * (1.0f / static_cast<float>(cells_.size() - 1));
}

void ShownRow::lineUp() const {
    const auto shown = std::ranges::count_if(cells_, [](const Node* cell) { return cell->isVisible(); });
    Vec2 place = middle_ - step_ * (static_cast<float>(shown - 1) * 0.5f);
    for (Node* cell : cells_) {
        if (!cell->isVisible()) continue;
        cell->setPosition(place);
        place = place + step_;
    }
}

}  // namespace engine
