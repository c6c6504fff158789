#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

void collectPictures(Node& node, std::vector<const Sprite*>& pictures) {
    if (const auto* picture = dynamic_cast<const Sprite*>(&node)) pictures.push_back(picture);
    for (Node* child : node.children()) collectPictures(*child, pictures);
}

/// The mall's privileges on a screen of that height.
class VipPrivileges : public PlayTest, public testing::WithParamInterface<float> {
protected:
    VipPrivileges() : PlayTest({.size = {640, GetParam()}}) {}
};

// The plate of a level's privileges is as long as its lines, which stand whole on the page: no picture of the page
// but the crown's mark behind it reaches further down than the plate's edge under the last line. Level 1 holds two
// lines and level 8 seven.
TEST_P(VipPrivileges, ThePlateIsAsLongAsTheLevelsLines) {
    constexpr float kEdge = 4;
    play("login veteran\ntap CheckBox_Shop\ntap ViewPriviledgeBtn\nsee VipNum\nwait 0.5");
    auto& pages = widget<PageView>("Privilege/PageView");
    for (const auto& [page, lines] : {std::pair(0, 2), std::pair(7, 7)}) {
        Node& shown = *pages.page(page);
        const std::vector<Node*> rows = shown.get<ListView>("ListView").items();
        ASSERT_EQ(std::ssize(rows), lines + 1) << "page " << page << ": a margin and the lines";
        const float foot = rows.back()->worldBox().bottom();
        EXPECT_GE(foot, shown.worldBox().bottom()) << "page " << page;
        std::vector<const Sprite*> pictures;
        collectPictures(shown, pictures);
        for (const Sprite* picture : pictures) {
            if (picture->name() == "Mark") continue;
            EXPECT_GE(picture->worldBox().bottom(), foot - kEdge) << "page " << page << ", " << picture->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, VipPrivileges, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
