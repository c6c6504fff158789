#include "app/data/cards/CardManager.h"
#include "app/shell/Screen.h"
#include "app/shell/guide/GuideManager.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using LineupEditor = PlayTest;

TEST_F(LineupEditor, TheTutorialFillsTwoSlotsWithTheBestCards) {
    play("login veteran");
    CardManager& cards = mainPlayer().getCardManager();
    for (Wid wid = 3; wid <= 6; ++wid) cards.sendLeaveTeam(1, wid);
    harness.wait(1);
    guideManager().episode = 10;
    play(R"(open TeamLayer
            see GuideOverlay
            tap Image_Slot3/Button_AddCard
            see GuideOverlay
            tap Card_36/_roleIcon
            see Image_Slot3/Label_RoleName "呂布"
            tap Image_Slot4/Button_AddCard
            see GuideOverlay
            tap Card_35/_roleIcon
            see Image_Slot4/Label_RoleName "周瑜"
            see GuideOverlay)");
    EXPECT_EQ(guideManager().episode, 11);
}

}  // namespace
}  // namespace game
