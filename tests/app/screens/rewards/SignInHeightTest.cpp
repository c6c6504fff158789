#include "engine/ui/ScrollView.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

/// The monthly sign-in, and the login scene's list of servers, on a screen of that height.
class TallDialogHeight : public HeightPlayTest {};

// The panel grows with the screen: where it holds the whole month, the rows spread over it and leave no empty band
// under the last one; where it does not, the rows keep their step and scroll.
TEST_P(TallDialogHeight, TheSignInRowsFillTheirPanel) {
    play("login veteran\ntap Button_SignIn\nsee Label_Count\nwait 2");
    const auto& grid = widget<ScrollView>("Grid");
    const Rect box = grid.worldBox();
    EXPECT_FLOAT_EQ(box.size.height, GetParam() - 460);
    const float step = widget("Item_1").worldBox().top() - widget("Item_6").worldBox().top();
    EXPECT_GE(step, 104 - 0.01f);
    if (box.size.height >= 738) {
        EXPECT_NEAR(widget("Item_1").worldBox().top(), box.top() - 6, 1) << "a band over the first row";
        EXPECT_NEAR(widget("Item_31").worldBox().bottom(), box.bottom() + 8, 1) << "a band under the last row";
    } else {
        EXPECT_FLOAT_EQ(step, 104);
    }
}

// The list of servers hides the login buttons; on a taller screen it goes down over them, out from the three heroines,
// and stays clear of the screen's foot.
TEST_P(TallDialogHeight, TheServerListLiesOverTheLoginButtonsItHides) {
    play("start veteran\nsee LoginBtn");
    const Rect login = widget("LoginBtn").worldBox();
    play("tap CurrentSvr\nwait 0.5\nsee SelSvrLayer");
    const Rect list = widget("Worlds").worldBox();
    EXPECT_GE(list.bottom(), 40);
    EXPECT_LE(list.top(), GetParam() / 2 + 250 + 0.5f);
    EXPECT_GT(list.top(), login.top()) << "the list does not reach over the login button";
    if (GetParam() >= 1320) {
        EXPECT_LE(list.top(), GetParam() / 2 - 130) << "the list covers the heroines";
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, TallDialogHeight, testing::Values(960.f, 1136.f, 1250.f, 1386.f));

}  // namespace
}  // namespace game
