#include "support/play/PlayTest.h"

namespace game {
namespace {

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

}  // namespace
}  // namespace game
