#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

namespace engine {

/// Any number of rows of one size, from the top or the left, counted from 0. Only the rows in view have a cell, and
/// the cell of a row that scrolls away serves another.
class TableView : public ScrollView {
public:
    TableView();
    TableView(Size size, Size cellSize, Direction direction = Direction::Vertical);

    TableView& setCellSize(Size size);
    /// Shows a row in a cell. The cell is emptied first, unless there is an onCreateCell handler.
    TableView& onFillCell(std::function<void(Node& cell, int row)> handler);
    /// Gives each new cell the widgets that it keeps from row to row.
    TableView& onCreateCell(std::function<void(Node& cell)> handler);

    /// Fills the rows in view afresh. The offset is kept as far as the rows reach.
    void reloadData(int rowCount);
    int rowCount() const;
    /// Null for a row that is not in view.
    Node* cellAt(int row) const;
    /// Scrolls no further than it takes to show the row whole.
    void scrollToRow(int row, double duration = 0);
};

}  // namespace engine
