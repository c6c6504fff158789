#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

/// Any number of rows of one size, from the top or the left, counted from 0, each a cell that hangs from the top. Only
/// the rows in view have a cell, and the cell of a row that scrolls away serves another.
class TableView : public ScrollView {
public:
    TableView();
    TableView(Size size, Size cellSize, Direction direction = Direction::Vertical);

    TableView& setCellSize(Size size);
    /// The size at which a cell holds its widgets.
    Size cellSize() const { return cellSize_; }
    /// Scales every cell evenly, with what it holds, so that it lies inside the box; 1 without a box.
    TableView& setCellFit(Size box);
    float cellScale() const;
    /// The size that a cell takes in the table.
    Size shownCellSize() const { return {cellSize_.width * cellScale(), cellSize_.height * cellScale()}; }
    /// Shows a row in a cell. The cell is emptied first, unless there is an onCreateCell handler.
    TableView& onFillCell(std::function<void(Node& cell, int row)> handler);
    /// Gives each new cell the widgets that it keeps from row to row.
    TableView& onCreateCell(std::function<void(Node& cell)> handler);

    /// Fills the rows in view afresh. The offset is kept as far as the rows reach.
    void reloadData(int rowCount);
    int rowCount() const { return rowCount_; }
    /// Null for a row that is not in view.
    Node* cellAt(int row) const;
    /// Scrolls no further than it takes to show the row whole.
    void scrollToRow(int row, double duration = 0);

protected:
    /// The copy has no rows.
    TableView(const TableView& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void arrangeContent() override;
    void onOffsetChanged() override { showRowsInView(); }

private:
    static constexpr int kNoRow = -1;

    struct Cell {
        Weak<Node> node;
        int row = kNoRow;
    };

    void showRowsInView();
    void fill(size_t slot, int row);
    void vacate(Cell& cell);

    Size cellSize_;
    std::optional<Size> cellFit_;
    int rowCount_ = 0;
    /// One for each row that can be in view at once. A row uses the one of its number modulo their count.
    std::vector<Cell> cells_;
    std::function<void(Node&, int)> onFillCell_;
    std::function<void(Node&)> onCreateCell_;
};

}  // namespace engine
