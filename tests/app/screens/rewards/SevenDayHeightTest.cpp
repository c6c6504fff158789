#include "engine/ui/ListView.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

/// The seven-day screen on a screen of that height.
class SevenDayHeight : public HeightPlayTest {};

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

// The daily offer, its price and its button lie whole in their panel, clear of each other and of its ribbon; on a tall
// screen the offer stands larger, over its price and button.
TEST_P(SevenDayHeight, TheDailyOfferItsPriceAndButtonLieApartInTheirPanel) {
    play("login veteran\ntap Button_SevenDay\nsee ListView_Gifts\ntap CheckBox_Discount\nsee Button_Buy\nwait 1");
    const Rect panel = widget("Panel_Discount").worldBox();
    const Rect ribbon = widget("Panel_Discount/RibbonTitle").parent()->worldBox();
    const Rect offer = widget("Image_DiscountItem").worldBoxWithChildren();
    const Rect price = widget("Label_oriPrice").parent()->worldBox();
    const Rect buy = widget("Button_Buy").worldBox();
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
    };
    for (const Rect& part : {ribbon, offer, price, buy}) {
        EXPECT_TRUE(part.left() >= panel.left() && part.right() <= panel.right() && part.bottom() >= panel.bottom() &&
                    part.top() <= panel.top())
            << part.bottom() << " to " << part.top();
    }
    EXPECT_FALSE(overlap(offer, ribbon));
    EXPECT_FALSE(overlap(offer, price));
    EXPECT_FALSE(overlap(offer, buy));
    EXPECT_FALSE(overlap(price, buy));
    if (GetParam() >= 1100) {
        EXPECT_GT(offer.bottom(), price.top()) << "the offer stands over its price";
        EXPECT_GT(widget("Image_DiscountItem").worldBox().size.width, 130 * 1.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, SevenDayHeight, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
