#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "support/play/PlayTest.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

using namespace engine;

/// The pictures and the coloured pieces under a node but the crown's mark: the plate is made of the latter.
void collectDrawn(Node& node, std::vector<const Node*>& drawn) {
    if (node.name() == "Mark") return;
    if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const ColorLayer*>(&node)) drawn.push_back(&node);
    for (Node* child : node.children()) collectDrawn(*child, drawn);
}

/// The mall's privileges on a screen of that height.
class VipPrivileges : public HeightPlayTest {};

// The plate of a level's privileges is as long as its lines, which stand whole on the page: its lower edge lies just
// under the last line, and nothing drawn on the page but the crown's mark under it reaches further down. Level 1
// holds two lines and level 8 seven.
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
        std::vector<const Node*> drawn;
        collectDrawn(shown, drawn);
        float plateFoot = foot;
        for (const Node* piece : drawn) {
            EXPECT_GE(piece->worldBox().bottom(), foot - kEdge) << "page " << page << ", " << piece->name();
            if (dynamic_cast<const ColorLayer*>(piece)) plateFoot = std::min(plateFoot, piece->worldBox().bottom());
        }
        EXPECT_LT(plateFoot, foot) << "page " << page << ": the plate's lower edge shows under the last line";
    }
}

// The crown's mark fills the room that a level's lines leave under their plate, so that a level of few lines does not
// leave the page empty: level 1's two lines leave room for a large mark; level 8's seven leave too little on a short
// screen, and there the mark is left out rather than drawn behind the lines.
TEST_P(VipPrivileges, TheCrownsMarkFillsTheRoomUnderTheLines) {
    play("login veteran\ntap CheckBox_Shop\ntap ViewPriviledgeBtn\nsee VipNum\nwait 0.5");
    auto& pages = widget<PageView>("Privilege/PageView");
    for (const int page : {0, 7}) {
        Node& shown = *pages.page(page);
        const Rect sheet = shown.worldBox();
        const float plateFoot = shown.get<ListView>("ListView").items().back()->worldBox().bottom();
        const Node& mark = shown.get("Mark");
        const float room = plateFoot - sheet.bottom();
        if (page == 0) {
            ASSERT_TRUE(mark.isVisible()) << "level 1";
        }
        if (!mark.isVisible()) {
            EXPECT_LT(room, 200) << "page " << page << ": a mark is left out of a room that holds one";
            continue;
        }
        const Rect box = mark.worldBox();
        EXPECT_LE(box.top(), plateFoot - 8) << "page " << page;
        EXPECT_GE(box.bottom(), sheet.bottom()) << "page " << page;
        EXPECT_GE(box.size.height, std::min(0.75f * room, 400.f)) << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, VipPrivileges, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
