#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

/// The manor, which opens with the castle's panel, on a screen of that height.
class ManorHeight : public PlayTest, public testing::WithParamInterface<float> {
protected:
    ManorHeight() : PlayTest({.size = {640, GetParam()}}) {
        play("login veteran\ntap CheckBox_Manor\nsee Panel_Castle\nwait 1");
    }
};

// The buildings lie under the top bar and their names clear of the open panel's ribbon; on a tall screen they leave
// the steward's face, whose chin rests on the panel, room under them.
TEST_P(ManorHeight, TheBuildingsNamesStandClearOfThePanelAndOnATallScreenOfTheStewardsFace) {
    const Rect buildings = widget("Panel_Center").worldBox();
    const Rect ribbon = widget("Panel_Castle/RibbonTitle").parent()->worldBox();
    EXPECT_LE(buildings.top(), widget("TopBar").worldBox().bottom());
    const float room = GetParam() >= 1100 ? 140 : 20;
    int names = 0;
    for (Node* building : widget("Panel_Center").children()) {
        const Node* name = building->find<Node>("Bubble");
        ASSERT_NE(name, nullptr);
        EXPECT_GE(name->worldBox().bottom(), ribbon.top() + room) << building->name();
        ++names;
    }
    EXPECT_EQ(names, 6);
}

INSTANTIATE_TEST_SUITE_P(Heights, ManorHeight, testing::Values(960.f, 1000.f, 1100.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
