#include "engine/host/Image.h"
#include "engine/io/Files.h"
#include "engine/scene/Layer.h"
#include "engine/scene/content/Fields.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

/// The manor, which opens with the castle's panel, on a screen of that height.
class ManorHeight : public HeightPlayTest {
protected:
    ManorHeight() { play("login veteran\ntap CheckBox_Manor\nsee Panel_Castle\nwait 1"); }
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

// The room's lower edge is reckoned from the steward's scale, which her model gives: the two must agree. On a tall
// screen the room ends some 20 points over her hat, as her model places and scales her and as her picture draws it; on
// a short one, where the panel hides her, it ends higher still over it.
TEST_P(ManorHeight, TheBuildingsRoomEndsOverTheStewardsHatAsHerModelPlacesIt) {
    const std::optional<Json> model = readJsonObject("figure/nvpu.model");
    const std::optional<std::string> encoded = files().read("figure/texture_00.png");
    ASSERT_TRUE(model && encoded);
    const std::optional<Image> picture = Image::decode(*encoded);
    ASSERT_TRUE(picture);
    int hatRow = 0;
    const auto isClear = [&](int row) {
        for (int x = 0; x < picture->width; ++x)
            if (picture->at(x, row).a > 127) return false;
        return true;
    };
    while (hatRow < picture->height && isClear(hatRow)) ++hatRow;
    const Variables screen{.parent = screenSize()};
    const double feet = toNumber((*model)["at"][1], screen);
    const Json& body = (*model)["bones"][0];
    ASSERT_EQ(body["name"], "body");
    const double hatTop = feet + (picture->height - hatRow) * toNumber(body["scale"], screen);

    // The buildings' room lies between the top bar, 140 high, and its lower edge, with the buildings in its middle.
    const double clear = 2 * widget("Panel_Center").worldPosition().y - (GetParam() - 140);
    if (GetParam() >= 1100) {
        EXPECT_NEAR(clear - hatTop, 22, 5);
    } else {
        EXPECT_GT(clear - hatTop, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, ManorHeight, testing::Values(960.f, 1000.f, 1100.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
