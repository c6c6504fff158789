#include <algorithm>

#include "CardScreenTest.h"
#include "app/shell/guide/GuideManager.h"

namespace game {
namespace {

using CardBook = CardScreenTest;

TEST_F(CardBook, TheSwipeGuideLetsOnlyLongLeftSwipesThrough) {
    guideManager().episode = Episode::CardBook;
    play(R"(
        tap Button_Book
        see SwipeFinger
        tap Slot1
        tap Button_Close
        drag 400 400 -100 0
        wait 1
        see PageNumber "1/12"
        absent CardBaseDetailLayer
        drag 400 400 -101 0
        see PageNumber "2/12"
        drag 400 400 -300 0
        drag 400 400 -300 0
        see PageNumber "4/12"
        absent SwipeFinger)");
}

/// The book on a screen of that height.
class CardBookHeight : public HeightPlayTest {};

// The book reaches from the top of the screen (but for a margin of 20 on the tallest) to its foot, or to the hint
// where there is room for it; page one's three rows lie between the top bar and that, and share the height evenly
// rather than stand in a band of the shortest screen's height.
TEST_P(CardBookHeight, TheRowsOfAPageSpreadOverTheSheet) {
    play("login veteran\ntap Button_Book\nsee Collected\nwait 1");
    std::vector<engine::Rect> rows;
    for (int row = 1; row <= 3; ++row) {
        engine::Rect box = widget("Slot" + std::to_string(row * 6 - 5)).worldBox();
        for (int column = 2; column <= 6; ++column) {
            const engine::Rect slot = widget("Slot" + std::to_string(row * 6 - 6 + column)).worldBox();
            EXPECT_FLOAT_EQ(slot.bottom(), box.bottom()) << "row " << row << " column " << column;
        }
        rows.push_back(box);
    }
    const float roof = widget("Top").worldBox().bottom();
    const float floor = GetParam() > 960 ? widget(R"("左右滑動翻頁")").worldBox().top() : 0;
    EXPECT_GE(widget("Top").worldBox().top(), GetParam() - 20);
    EXPECT_LT(floor, 80);
    const float above = roof - rows[0].top();
    const float below = rows[2].bottom() - floor;
    const float between = rows[0].bottom() - rows[1].top();
    EXPECT_GE(above, 0);
    EXPECT_GE(below, 0);
    EXPECT_GE(between, 0);
    EXPECT_NEAR(rows[1].bottom() - rows[2].top(), between, 1);
    EXPECT_LT(std::max(above, below), rows[0].size.height / 3) << "above " << above << ", below " << below;
    // The gaps between the rows take their share of the room, not only what lies above and below them.
    EXPECT_GE(2 * between, (above + below + 2 * between) / 4) << "above " << above << ", between " << between;
}

INSTANTIATE_TEST_SUITE_P(Heights, CardBookHeight, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
