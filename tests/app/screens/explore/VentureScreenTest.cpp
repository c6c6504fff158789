#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

using VentureScreen = PlayTest;

TEST_F(VentureScreen, ACostIsGreenWhileThePurseCoversItAndRedOnceItFallsShort) {
    const engine::Color green{50, 205, 50};
    const engine::Color red{255, 0, 0};
    play("server set TSVal: 40 QReel: 2\nlogin veteran\ntap Button_Fight\ntap Button_Explore\ntap ventureBtn");
    play("tap Team_1/btnGroup\ntap Choice_4\ntap time_2\nsee useInfor \"40\"\nsee useReel \"3\"");
    EXPECT_EQ(widget("useInfor").color(), green);
    EXPECT_EQ(widget("useReel").color(), red);

    play("server set TSVal: 39 QReel: 3\ntap time_1\ntap time_2\nsee useReel \"3\"");
    EXPECT_EQ(widget("useInfor").color(), red);
    EXPECT_EQ(widget("useReel").color(), green);
}

/// The venture teams, opened from the exploration on a screen of that height.
class VentureHeight : public HeightPlayTest {
protected:
    VentureHeight() {
        play("login veteran\ntap Button_Fight\ntap Button_Explore\ntap ventureBtn\nsee Team_1/\"待命中\"");
    }
};

// The panel leaves the bar of depth and reset in sight wherever the screen has room for both, and hangs under the row
// of events too where it has room for all three; on the shortest screens it stands in the middle.
TEST_P(VentureHeight, ThePanelStandsClearOfTheBarAndOfTheRowOfEventsWhereThereIsRoom) {
    const float height = GetParam();
    const Rect panel = widget("Panel_Venture").worldBox();
    const Rect events = widget("eventBar").worldBox();
    const Rect bar = widget("resetBtn").parent()->worldBox();
    if (height >= 1100) {
        EXPECT_GE(panel.bottom(), bar.top()) << "the panel covers the bar";
    }
    if (height >= 1386) {
        EXPECT_LE(panel.top(), events.bottom()) << "the panel covers the row of events";
    }
    if (height <= 960) {
        EXPECT_NEAR(panel.top() + panel.bottom(), height, 1) << "the panel stands in the middle";
    }
    EXPECT_GE(panel.bottom(), 0);
    EXPECT_LE(panel.top(), height - 90) << "the panel's ribbon has no room";
}

// A going team's detail lines up the awards that its venture pays in the middle of their row, as the panel that sends
// a team out does.
TEST_P(VentureHeight, AGoingTeamsAwardsStandInTheMiddleOfTheirRow) {
    play(
        "tap Team_1/btnGroup\ntap createBtn\nsent RISK_REQ\nsee Team_1/surplusTime\ntap Team_1/Team\nsee schemeDetail");
    const Node& first = widget("schemeDetail/award_1");
    const Node& second = widget("schemeDetail/award_2");
    ASSERT_FALSE(widget("schemeDetail").find("award_3")->isVisible());
    ASSERT_FALSE(widget("schemeDetail").find("award_4")->isVisible());
    EXPECT_FLOAT_EQ(second.position().x - first.position().x, 70);
    EXPECT_FLOAT_EQ((first.position().x + second.position().x) / 2, 310 + 1.5f * 70);
}

INSTANTIATE_TEST_SUITE_P(Heights, VentureHeight, testing::Values(960.f, 1000.f, 1100.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
