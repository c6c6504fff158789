#include "app/data/equipment/Arm.h"
#include "app/shell/GameScene.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/ListView.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

class Forge : public PlayTest {
protected:
    Forge() { play("login veteran\ntap Button_Forge\nwait 1.5\ntap item@1\nwait 0.4"); }

    /// Wherever it is just now: a script's tap would wait for it to come to rest.
    void tapInFlight(std::string_view button) {
        const Vec2 place = runningScene().get(button).worldPosition();
        ASSERT_TRUE(place.x > 0 && place.x < screenSize().width) << button << " has already left the screen";
        play(formatText("tap %d %d", static_cast<int>(place.x), static_cast<int>(place.y)));
    }
};

TEST_F(Forge, AUnitFlyingBackToTheListIsNotForged) {
    play("tap item@2\nwait 0.4\ntap Piece#2\ntap! forgeBtn");
    play("sent FORGE_REQ MsgType: 1 Make { Moneys: [{Type: 11 Num: 1}] }\ncount Piece 1");
}

TEST_F(Forge, RecastingIsOverOnceTheArmIsTaken) {
    play("tap forgeBtn\ntap getBtn");
    tapInFlight("recastBtn");
    play("wait 1\nabsent Confirm\nabsent ForgedArm\ntap fuseSel\nsee fuseBtn");
}

TEST_F(Forge, AnArmBeingRecastCannotBeTaken) {
    play("tap forgeBtn\ntap recastBtn\ntap Confirm");
    tapInFlight("getBtn");
    play("wait 2\ntap fuseSel\nsee \"請先完成目前的鍛造\"\nsee ForgedArm");
}

TEST_F(Forge, TheStripShowsSevenWholeMaterialsAndSixWholeArms) {
    const auto wholeItems = [] {
        const auto& list = dynamic_cast<const ListView&>(runningScene().get("ListView"));
        constexpr float kRounding = 0.01f;
        const Rect strip = list.worldBox();
        const auto inside = [&strip](const Rect& box) {
            return box.left() >= strip.left() - kRounding && box.right() <= strip.right() + kRounding;
        };
        int whole = 0;
        for (const Node* item : list.items()) {
            if (item->worldBox().intersected(strip).size.width <= kRounding) continue;
            const Rect picture = item->children().front()->worldBox();
            EXPECT_TRUE(inside(item->worldBox()) && inside(picture)) << "item " << whole + 1 << " is cut";
            ++whole;
        }
        return whole;
    };
    EXPECT_EQ(wholeItems(), 7);
    play("tap Piece\nwait 0.5\ntap fuseSel\nsee fuseBtn\nwait 1.5");
    EXPECT_EQ(wholeItems(), 6);
}

TEST_F(Forge, TheResultListsTheFirstSixBonuses) {
    const std::vector<ArmAttr> bonuses = Arm::create(171110, 1)->getTotalAttrInfo();
    ASSERT_GT(bonuses.size(), 6u);
    play("server ignore FORGE_REQ\ntap forgeBtn\npush FORGE_RES MsgType: 1 Succ: 0 ArmID: 171110 ArmWID: 9999");
    play(formatText("see attr_6/num \"+%d\"\ncount armInfo/num 6", bonuses[5].value));
}

/// The forge with an arm just forged, waiting to be taken, on a screen of that height.
class ForgedOnHeight : public HeightPlayTest {
protected:
    ForgedOnHeight() {
        play("login veteran\ntap Button_Forge\nwait 1.5\ntap item@1\nwait 0.4\ntap forgeBtn\nsee ForgedArm\nwait 1");
    }
};

// The arm's panel stands clear of the turning ring, and of the button and its hint where there is room for it; on a
// lower screen it covers the two whole, clear of the toolbar, and never leaves a part of them in sight under its edge.
TEST_P(ForgedOnHeight, TheArmsPanelCoversTheButtonWholeOrStandsClearOfIt) {
    const Rect panel = widget("armInfo").worldBox();
    const Node& button = widget("forgeBtn");
    Rect footing = button.worldBox();
    for (const Node* child : button.children()) footing = footing.united(child->worldBox());
    // The ring's picture has a margin: its edge lies 165 under its middle.
    const Rect ring = widget("turnPic").worldBox();
    EXPECT_LE(panel.top(), ring.origin.y + ring.size.height / 2 - 165);
    EXPECT_GE(panel.bottom(), widget("BottomBar").worldBox().top());
    const bool clear = panel.bottom() >= footing.top();
    const bool covering = panel.bottom() <= footing.bottom() && panel.top() >= footing.top();
    EXPECT_TRUE(GetParam() >= 1182 ? clear : covering)
        << "the panel spans " << panel.bottom() << " to " << panel.top() << ", the button and its hint "
        << footing.bottom() << " to " << footing.top();
}

INSTANTIATE_TEST_SUITE_P(Heights, ForgedOnHeight, testing::Values(960.f, 1136.f, 1181.f, 1182.f, 1386.f));

}  // namespace
}  // namespace game
