#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "engine/base/Geometry.h"
#include "engine/ui/layout/WidgetSpec.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

using LineupEditor = PlayTest;

TEST_F(LineupEditor, AHoldMayStrayOffTheEdgeOfTheCard) {
    play("login veteran\nopen TeamLayer\nwait 2");
    const Vec2 bottomEdge = widget("Image_Slot2/TouchArea").toWorld({49, 1});
    harness.drag(bottomEdge, {0, -40}, 3);
    play("count CardDetailLayer 1\nabsent CardSelLayer");
}

TEST_F(LineupEditor, CatchesUpWithAnArmThatWasPutOnWhileAViewCoveredIt) {
    play("login veteran\nopen TeamLayer\nsee Image_Slot1/Label_Wuli \"140\"");
    app().pushArmSelView([](Wid) {});
    play("see ArmSelView");
    ArmManager& bag = mainPlayer().getArmManager();
    bag.sendPutOn(bag.getArmList().front().getWid(), 492, 1, 0);
    play("wait 1\ntap ArmSelView/BackBtn\nsee Image_Slot1/Label_Wuli \"184\"");
}

TEST_F(LineupEditor, TheTutorialFillsTwoSlotsWithTheBestCards) {
    play("login veteran");
    CardManager& cards = mainPlayer().getCardManager();
    for (Wid wid = 3; wid <= 6; ++wid) cards.sendLeaveTeam(1, wid);
    harness.wait(1);
    guideManager().episode = Episode::SecondTeam;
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
    EXPECT_EQ(guideManager().episode, Episode::SecondTeamFilled);
}

/// The team screen on a screen of that height.
class LineupHeight : public HeightPlayTest {};

// The row of cards lies whole in its page; where the page is taller than the row needs, the row stands at its foot and
// leaves the camp in sight above it.
TEST_P(LineupHeight, TheRowOfCardsStandsAtTheFootOfATallPage) {
    play("login veteran\nopen TeamLayer\nwait 2");
    const Rect page = widget("PageView").worldBox();
    const Rect row = widget("Image_Slot1/Panel_Card").parent()->worldBox();
    EXPECT_GE(row.bottom(), page.bottom());
    EXPECT_LE(row.top(), page.top());
    const float below = row.bottom() - page.bottom();
    const float above = page.top() - row.top();
    if (page.size.height > 470) {
        EXPECT_LE(below, 20) << "a band under the row";
        EXPECT_GT(above, below);
    } else {
        EXPECT_NEAR(above, below, 1) << "the row stands in the middle";
    }
}

// The camp's picture covers the well. Its hall, between the top of its wall and the top of its roof (0.47 and 0.59 of
// the way up the picture), never runs under the team's tabs: where the room between the row of cards and the tabs
// holds it, it stands on the row, and elsewhere lower, behind the cards.
TEST_P(LineupHeight, TheCampsHallStandsUnderTheTabs) {
    constexpr float kWallTop = 0.47f;
    constexpr float kRoofTop = 0.59f;
    play("login veteran\nopen TeamLayer\nwait 2");
    const Rect camp = widget("Camp").worldBox();
    const Rect well = widget("Camp").parent()->worldBox();
    EXPECT_LE(camp.left(), well.left());
    EXPECT_GE(camp.right(), well.right());
    EXPECT_LE(camp.bottom(), well.bottom());
    EXPECT_GE(camp.top(), well.top());
    const float wall = camp.bottom() + kWallTop * camp.size.height;
    const float roof = camp.bottom() + kRoofTop * camp.size.height;
    const float tabs = widget("CheckBox_01").worldBox().bottom();
    const float row = widget("Image_Slot1/Panel_Card").parent()->worldBox().top();
    EXPECT_LE(roof, tabs + 1) << "the roof under the tabs";
    if (tabs - row >= roof - wall) {
        EXPECT_NEAR(wall, row, 10) << "the hall on the row of cards";
    } else {
        EXPECT_LT(wall, row) << "the hall behind the cards";
    }
}

/// The width of a rounded end of the card's health bar: its track's slice, as the card's layout gives it.
float cardBarEnd() {
    const auto card = loadLayoutSpec("Json/GameBaseLayer/CardTemplate.json");
    const auto bar = std::ranges::find_if(
        card->children, [](const WidgetSpec& child) { return child.keys.value("name", "") == "HpBar"; });
    if (bar == card->children.end()) throw std::runtime_error("the card has no HpBar");
    return bar->keys.at("slice").at(0).get<float>();
}

// Each card's health is written within the fill of its bar, clear of the bar's rounded ends, whatever its figures.
TEST_P(LineupHeight, TheHealthStandsWithinItsBar) {
    play("login veteran\nopen TeamLayer\nwait 2");
    const float roundedEnd = cardBarEnd();
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string card = "Image_Slot" + std::to_string(slot);
        const Rect bar = widget(card + "/HpBar").worldBox();
        const Rect figure = widget(card + "/HpFont").worldBox();
        EXPECT_GE(figure.left(), bar.left() + roundedEnd - 0.5f) << card;
        EXPECT_LE(figure.right(), bar.right() - roundedEnd + 0.5f) << card;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, LineupHeight, testing::Values(960.f, 1050.f, 1136.f, 1250.f, 1386.f));

}  // namespace
}  // namespace game
