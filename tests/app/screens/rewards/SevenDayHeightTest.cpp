#include "engine/ui/ListView.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

/// The seven-day screen on a screen of that height.
class SevenDayHeight : public PlayTest, public testing::WithParamInterface<float> {
protected:
    SevenDayHeight() : PlayTest({.size = {640, GetParam()}}) {}
};

// The list is the screen's height less 560, and its day's three tasks fill it to its foot.
TEST_P(SevenDayHeight, TheListKeepsItsHeightAndADaysThreeTasksFillIt) {
    play("login veteran\ntap Button_SevenDay\nsee ListView_Gifts\nwait 1");
    auto& list = widget<ListView>("ListView_Gifts");
    const Rect box = list.worldBox();
    EXPECT_FLOAT_EQ(box.size.height, GetParam() - 560);
    const std::vector<Node*> rows = list.items();
    ASSERT_EQ(rows.size(), 3u);
    float lowest = box.top();
    for (const Node* row : rows) lowest = std::min(lowest, row->worldBox().bottom());
    EXPECT_GE(lowest, box.bottom() - 1);
    EXPECT_LE(lowest - box.bottom(), 12) << "an empty band under the third task";
}

INSTANTIATE_TEST_SUITE_P(Heights, SevenDayHeight, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
