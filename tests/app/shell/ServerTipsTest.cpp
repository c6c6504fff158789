/*
 * Pushes system tips from the test server to a logged-in player and checks the Toast boxes that
 * appear, counting live nodes to see that a flood stays bounded and leaves nothing behind.
 */
#include <fmt/format.h>

#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "devserver/Server.h"
#include "engine/base/LiveCount.h"
#include "proto/common.pb.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using ServerTips = PlayTest;

TEST_F(ServerTips, AFloodHoldsAFewBoxesWithTheNewestOnTopAndGivesThemAllBack) {
    play("login veteran\nwait 2");
    // Taken once the login has settled, since the count must come back to this after the flood.
    const size_t before = engine::LiveCounts::now().nodes;
    cs::CsSysTip tip;
    for (int count = 1; count <= 2000; ++count) {
        tip.set_tip(fmt::format("第 {} 則公告", count));
        harness.server().push(tip);
    }
    play("wait 0.5\ncount Toast 8\nsee Toast/\"第 2000 則公告\"");
    // Fewer than 100 extra nodes for 2000 tips means that the surplus is not kept as hidden boxes.
    EXPECT_LT(engine::LiveCounts::now().nodes, before + 100);
    play("wait 1.5\nabsent Toast");
    EXPECT_LE(engine::LiveCounts::now().nodes, before);

    play("push SYS_TIP Tip: '一'\npush SYS_TIP Tip: '二'\nsee Toast/\"一\"\nsee Toast/\"二\"");
}

TEST_F(ServerTips, ATipAfterAFloodIsShownOnAScreenPushedOverTheHub) {
    play("login veteran\nwait 2");
    // Eight is the number of boxes the flood test finds on screen at once, so the scene is pushed
    // while they are at that number.
    for (int count = 1; count <= 8; ++count) play(fmt::format("push SYS_TIP Tip: '第 {} 則'", count));
    play("wait 0.5");
    app().pushLevelSelScene(1, 11, 1, false);
    play("see LevelSelView\nwait 10\npush SYS_TIP Tip: '地圖上的公告'\nsee Toast/\"地圖上的公告\"");
}

}  // namespace
}  // namespace game
