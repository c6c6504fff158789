/*
 * Shows a long list of rows with just enough cells to cover the view. Row r belongs to slot r
 * modulo the number of cells, so scrolling hands the nodes that leave the view to the rows that
 * enter it. A change of size, scale or create handler rebuilds the cells through arrangeContent,
 * which ends in reloadData; that vacates them, sizes the content and fills the rows in view.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fitting.h"
#include "engine/scene/Handler.h"

namespace engine {

TableView::TableView() = default;

TableView::TableView(Size size, Size cellSize, Direction direction) : ScrollView(size, direction) {
    setCellSize(cellSize);
}

TableView::TableView(const TableView& other) : ScrollView(other) {
    // The copied cell nodes are unknown to the new cell list, so they go. The handlers are not
    // copied either.
    content().removeAllChildren();
    // Set before the cell size, whose setter already lays out with the scale.
    cellFit_ = other.cellFit_;
    setCellSize(other.cellSize_);
}

std::unique_ptr<Node> TableView::cloneSelf() const {
    return std::unique_ptr<Node>(new TableView(*this));
}

TableView& TableView::setCellSize(Size size) {
    cellSize_ = size;
    arrangeContent();
    return *this;
}

TableView& TableView::setCellFit(Size box) {
    cellFit_ = box;
    arrangeContent();
    return *this;
}

float TableView::cellScale() const {
    if (!cellFit_ || cellSize_.width <= 0 || cellSize_.height <= 0) return 1;
    return scaleInside(cellSize_, *cellFit_);
}

TableView& TableView::onFillCell(std::function<void(Node&, int)> handler) {
    onFillCell_ = std::move(handler);
    return *this;
}

TableView& TableView::onCreateCell(std::function<void(Node&)> handler) {
    onCreateCell_ = std::move(handler);
    // Rebuilds the cells, so that the new handler gets to see every node in use.
    arrangeContent();
    return *this;
}

void TableView::reloadData(int rowCount) {
    // Sizing the content can move the offset and run handlers. With a count of 0, showing rows
    // from there fills nothing against a half-changed table.
    rowCount_ = 0;
    for (Cell& cell : cells_) vacate(cell);
    setContentLength(lengthOf(shownCellSize()) * static_cast<float>(std::max(rowCount, 0)));
    rowCount_ = std::max(rowCount, 0);
    showRowsInView();
}

Node* TableView::cellAt(int row) const {
    if (row < 0 || cells_.empty()) return nullptr;
    const Cell& cell = cells_[row % cells_.size()];
    // With 6 cells, row 13 belongs to slot 1, which may still hold row 7 or none.
    return cell.row == row ? cell.node.get() : nullptr;
}

void TableView::scrollToRow(int row, double duration) {
    const double length = lengthOf(shownCellSize());
    reveal(length * row, length * (row + 1), duration);
}

void TableView::arrangeContent() {
    for (const Cell& cell : cells_) {
        if (cell.node) cell.node->removeFromParent();
    }
    const float length = lengthOf(shownCellSize());
    // A view of 220 with rows of 50 needs 5 + 1 cells: at offset 40 it touches rows 0 to 5. Rows
    // without length get no cells, which also keeps showRowsInView from dividing by zero.
    cells_.assign(length > 0 ? static_cast<size_t>(std::ceil(lengthOf(size()) / length)) + 1 : 0, Cell{});
    reloadData(rowCount_);
}

void TableView::showRowsInView() {
    if (cells_.empty()) return;
    const double length = lengthOf(shownCellSize());
    // At offset 130 these sizes give first 2 and end 7. The offset is negative while the start is
    // pulled, hence the lower bound.
    const int first = std::max(static_cast<int>(std::floor(offset() / length)), 0);
    const auto end = static_cast<int>(std::ceil((offset() + lengthOf(size())) / length));
    for (Cell& cell : cells_) {
        if (cell.row != kNoRow && (cell.row < first || cell.row >= end)) vacate(cell);
    }
    // A handler may reload the table, so nothing about it is kept from one row to the next.
    for (int row = first; row < std::min(end, rowCount_) && !cells_.empty(); ++row) {
        if (!cellAt(row)) fill(row % cells_.size(), row);
    }
}

void TableView::fill(size_t slot, int row) {
    const bool isNew = !cells_[slot].node;
    Node& node = isNew ? content().add<Node>(cellSize_) : *cells_[slot].node;
    // Entered before the handlers run, so a nested pass finds this row filled already.
    cells_[slot] = {&node, row};
    const double start = static_cast<double>(lengthOf(shownCellSize())) * row;
    const double top = content().size().height - shownCellSize().height;
    // Row 3 of 50 in a content 1000 high lies at y 1000 - 50 - 150 = 800.
    node.setScale(cellScale(), cellScale()).setPosition(isVertical() ? Vec2(0, top - start) : Vec2(start, top)).show();
    if (isNew) callHandler(onCreateCell_, node);
    callHandler(onFillCell_, node, row);
}

void TableView::vacate(Cell& cell) {
    cell.row = kNoRow;
    if (!cell.node) return;
    cell.node->hide();
    // Without a create handler the next fill starts from an empty node. With one the children
    // stay, since it runs just once for a node.
    if (!onCreateCell_) cell.node->removeAllChildren();
}

}  // namespace engine
