/*
 * Covers the hub's smaller dialogs, each test with its own login: the notice's layout, a gift
 * code's late answer, the price of action points and the marks left by touches.
 */
#include "app/screens/hub/CDKeyLayer.h"
#include "config/Message.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;
using HubDialogs = PlayTest;

TEST_F(HubDialogs, ALongNoticeGetsItsHeightFromItsLinesAndScrolls) {
    play("login veteran");
    // Pads "end" to 22 characters with 19 line breaks, which makes 20 lines, and at 32 points a
    // line the label must be 640 high.
    GAME_NOTICE.STATIC_NOTICE = fmt::format("{:\n>22}", "end");
    play("tap Button_GameNotice\nwait 1");
    EXPECT_EQ(widget<Label>("ContentTTF").size(), Size(452, 20 * 32));
    play("drag Sheet 0 150");
    EXPECT_GT(widget<ScrollView>("Sheet").offset(), 100);
}

TEST_F(HubDialogs, AGiftCodeIsRedeemedEvenIfItsDialogClosesFirst) {
    play("login veteran\ntap Mask\ntap Panel_CDKey");
    auto& dialog = widget<CDKeyLayer>("CDKeyLayer");
    dialog.sendCDKey("PEACH2026");
    // The reference is dead from here on. The answer must still raise the diamonds, without a
    // message.
    dialog.removeFromParent();
    play("see PlayerDiamondFont \"10200\"\nabsent \"成功\"");
}

TEST_F(HubDialogs, TheGoldPriceOfActionPointsNeverOverflows) {
    // This price is beyond a signed 32-bit number, whose limit is 2147483647.
    play("login veteran\nserver set DayInfo { AddTiliMoneyCount: 23 }\ntap Button_Spirit\nsee goldNum \"4194304000\"");
    play("server set DayInfo { AddTiliMoneyCount: 200 }\ntap goldBuyBtn\nsee \"金幣不足\"");
}

TEST_F(HubDialogs, TouchMarksLetTheTouchThroughAndGo) {
    play("login veteran\nopen TouchEffectLayer\ntap Button_GameNotice\nsee GameNoticeLayer");
    EXPECT_EQ(widget("TouchEffectLayer").children().size(), 2);
    play("wait 2.1");
    EXPECT_TRUE(widget("TouchEffectLayer").children().empty());
}

}  // namespace
}  // namespace game
