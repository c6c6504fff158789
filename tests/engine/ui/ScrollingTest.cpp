/*
 * Drives list, page and table views with simulated touches, wheel turns and time, and checks the
 * offsets, boxes and callbacks that follow. The fixtures let the callbacks write into vectors,
 * which the tests compare in order. What a view does after the touch or the call shows only once
 * advance has let time pass. World y grows upwards, while a vertical offset counts down from the
 * top of the content.
 */
#include <set>

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableView.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Size kView{400, 400};
constexpr Vec2 kInside{200, 200};

class ListViewTest : public WidgetTest {
protected:
    ListViewTest() { fill(20); }

    // Each callback keeps the number its row was made with, which differs from the item's index
    // once an earlier item is removed. Another call appends and counts from 0 again.
    void fill(int rows) {
        for (int row = 0; row < rows; ++row) {
            list.addItem(std::make_unique<Node>(Size(300, 100))).onTap([this, row] { tapped.push_back(row); });
        }
    }

    ListView& list = scene().add<ListView>(kView);
    std::vector<int> tapped;
};

TEST_F(ListViewTest, LinesItemsUpFromTheTop) {
    list.setGap(10).setPadding(5).removeItem(0);
    // The second of the 19 items left: 400 - 5 - 100 - 10 puts its top at 285, and its width of
    // 300 is centred in 400. The content is 19 * 100 + 18 * 10 + 2 * 5 = 19 * 110 long.
    EXPECT_EQ(list.item(1)->worldBox(), Rect::between(50, 185, 350, 285));
    EXPECT_EQ(list.maxOffset(), 19 * 110 - 400);
    list.scrollIntoView(*list.item(5));
    EXPECT_EQ(list.item(5)->worldBox().bottom(), 0);
}

TEST_F(ListViewTest, ADragTakesThePressFromAnItemButAWobbleDoesNot) {
    // At y = 250 the press is 150 below the top, on row 1, and 4 units leave it a tap. After the
    // drag of 100 the same point lies on row 2, hence 1 and 2 with nothing from the drag itself.
    swipe({200, 250}, {0, 4});
    EXPECT_FALSE(list.wasDragged());
    swipe({200, 250}, {0, 100});
    EXPECT_TRUE(list.wasDragged());
    advance(1);
    EXPECT_NEAR(list.offset(), 100, 12);
    tap({200, 250});
    EXPECT_THAT(tapped, ElementsAre(1, 2));

    list.setScrollEnabled(false).scrollToStart();
    swipe({200, 210}, {0, 60});
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(ListViewTest, AFlingCoastsAndATouchOnlyStopsIt) {
    fling({200, 100}, {0, 200});
    const double released = list.offset();
    advance(0.2);
    EXPECT_GT(list.offset(), released + 100);
    // The touch that catches a coasting list must not count as a tap on the row beneath it.
    tap(kInside);
    const double caught = list.offset();
    advance(1);
    EXPECT_EQ(list.offset(), caught);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(ListViewTest, ItSpringsBackFromBeyondEitherEndAndThenRests) {
    swipe({200, 390}, {0, -300});
    // The finger moves 300 but the list less than 200, as it resists being pulled past its end.
    EXPECT_THAT(list.offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    advance(1);
    EXPECT_EQ(list.offset(), 0);

    list.scrollTo(list.maxOffset() - 300);
    fling({200, 100}, {0, 200});
    advance(2);
    EXPECT_EQ(list.offset(), list.maxOffset());
    // Nothing may stay scheduled once the list is at rest.
    EXPECT_EQ(director().timeToNextStep(), std::nullopt);

    list.setBounce(false);
    swipe({200, 100}, {0, 200});
    EXPECT_EQ(list.offset(), list.maxOffset());
}

TEST_F(ListViewTest, WheelStepsAddUp) {
    director().turnWheel(kInside, {0, -1});
    advance(1);
    const double step = list.offset();
    EXPECT_GT(step, 0);
    // No time passes between these turns, so the second must add to the first one's full step,
    // wherever the list is by then.
    for (int turn = 0; turn < 2; ++turn) director().turnWheel(kInside, {0, -1});
    advance(1);
    EXPECT_EQ(list.offset(), 3 * step);
}

TEST_F(ListViewTest, RefillingInOneFrameKeepsTheOffset) {
    list.scrollTo(700);
    list.removeAllItems();
    fill(20);
    EXPECT_EQ(list.offset(), 700);
    // Here a frame passes while the list is empty, so the offset falls to 0 and the refill does
    // not bring 700 back.
    list.removeAllItems();
    advance(0.1);
    fill(20);
    EXPECT_EQ(list.offset(), 0);
}

class PageViewTest : public WidgetTest {
protected:
    PageViewTest() {
        for (int page = 0; page < 3; ++page) pages.addPage();
        pages.onPageTurn([this](int index) { turns.push_back(index); });
    }

    PageView& pages = scene().add<PageView>(kView);
    std::vector<int> turns;
};

TEST_F(PageViewTest, TheIndexChangesAtTheCallAndEvenTheShownPageIsReported) {
    pages.scrollToPage(0);
    advance(0.1);
    pages.scrollToPage(2);
    // There is no page 3, so this call must leave page 2 as the goal. The index is already 2, but
    // the report waits for the arrival, and page 1, merely passed, is not reported.
    pages.scrollToPage(3);
    EXPECT_EQ(pages.currentPage(), 2);
    EXPECT_THAT(turns, ElementsAre(0));
    advance(0.5);
    EXPECT_THAT(turns, ElementsAre(0, 2));
    EXPECT_EQ(pages.page(2)->worldBox(), pages.worldBox());
}

TEST_F(PageViewTest, ADragTurnsOnePageBeyondTheThreshold) {
    // From page 0: 70 is too short and reports 0 again, 90 turns to 1, 390 still turns only one
    // page, 200 at the last page stays on 2, and 90 back ends on 1, at offset 400.
    for (const float distance : {-70, -90, -390, -200, 90}) {
        swipe(kInside, {distance, 0});
        advance(0.5);
    }
    EXPECT_THAT(turns, ElementsAre(0, 1, 2, 2, 1));
    EXPECT_EQ(pages.offset(), 400);
}

TEST_F(PageViewTest, AListOnAPageTakesOnlyTheDragsOfItsOwnDirection) {
    ScrollView& inner = pages.page(0)->add<ScrollView>(kView).setContentSize({400, 2000});
    swipe(kInside, {-30, 150});
    EXPECT_EQ(pages.offset(), 0);
    const double scrolled = inner.offset();
    EXPECT_GT(scrolled, 100);
    swipe(kInside, {-150, 30});
    EXPECT_EQ(pages.currentPage(), 1);
    EXPECT_EQ(inner.offset(), scrolled);
}

class TableViewTest : public WidgetTest {
protected:
    TableView& addTable(Direction direction) {
        // The set counts distinct cells, while the vector logs each fill, so reuse shows as more
        // fills than cells.
        return scene().add<TableView>(kView, Size(100, 100), direction).onFillCell([this](Node& cell, int row) {
            cell.add<Node>().setTag(row);
            filled.push_back(row);
            cells.insert(&cell);
        });
    }

    std::vector<int> filled;
    std::set<Node*> cells;
};

TEST_F(TableViewTest, BuildsOnlyTheRowsInViewInReusedCells) {
    TableView& table = addTable(Direction::Vertical);
    table.reloadData(10'000);
    // Offset 0 shows rows 0 to 3. At 150 the view covers 150 to 550, rows 1 to 5, so only 4 and 5
    // are filled and row 0's cell is free again: five cells in all.
    table.scrollTo(150);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(table.cellAt(0), nullptr);

    table.scrollToRow(9'999);
    ASSERT_NE(table.cellAt(9'999), nullptr);
    EXPECT_EQ(table.cellAt(9'999)->worldBox().bottom(), 0);
    // The fill callback adds a child each time, so a single child proves that a cell is emptied
    // before its reuse.
    EXPECT_THAT(table.cellAt(9'999)->children(), ElementsAre(testing::Property(&Node::tag, 9'999)));
    EXPECT_EQ(cells.size(), 5);

    filled.clear();
    table.reloadData(2);
    EXPECT_THAT(filled, ElementsAre(0, 1));
    EXPECT_EQ(table.cellAt(0)->worldBox().top(), 400);
}

// A fitted cell grows evenly with what it holds, a row is as long as it, and a cell hangs from the table's top.
TEST_F(TableViewTest, AFittedCellGrowsEvenlyAndHangsFromTheTop) {
    TableView& table = addTable(Direction::Horizontal).setCellSize({50, 100}).setCellFit({400, 200});
    table.reloadData(20);
    // The smaller of 400 / 50 = 8 and 200 / 100 = 2 wins. The cell keeps its own size of 50 by 100
    // and is only shown at twice that.
    EXPECT_EQ(table.cellScale(), 2);
    EXPECT_EQ(table.shownCellSize(), Size(100, 200));
    EXPECT_EQ(table.cellAt(1)->size(), Size(50, 100));
    EXPECT_EQ(table.cellAt(1)->worldBox(), Rect({100, 200}, {100, 200}));
    EXPECT_EQ(table.maxOffset(), 20 * 100 - 400);
}

TEST_F(TableViewTest, AListenerOnACellLearnsAtReleaseWhetherTheTouchDragged) {
    TableView& table = addTable(Direction::Horizontal);
    table.reloadData(20);
    std::vector<bool> dragged;
    // The flag must still describe this touch when the release is reported, and start afresh with
    // the next.
    table.cellAt(2)->listenToTouches({.ended = [&](const Touch&) { dragged.push_back(table.wasDragged()); }});
    swipe({250, 50}, {-60, 0});
    tap({250, 50});
    EXPECT_THAT(dragged, ElementsAre(true, false));
    EXPECT_NEAR(table.cellAt(2)->worldBox().left(), 140, 12);
}

TEST_F(TableViewTest, CreatedWidgetsStayAndATapMayReloadTheTable) {
    int created = 0;
    TableView& table = scene().add<TableView>(kView, Size(400, 100));
    table.onCreateCell([&](Node& cell) {
        ++created;
        cell.add<Node>(cell.size()).onTap([&] { table.reloadData(table.rowCount() - 1); });
    });
    table.reloadData(4);
    // Each tap lands on row 0 and reloads with one row fewer from within that cell's own callback.
    // The fifth finds no row, so the count stops at 0.
    for (int taps = 0; taps < 5; ++taps) tap({200, 350});
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(created, 4);
}

}  // namespace
}  // namespace engine
