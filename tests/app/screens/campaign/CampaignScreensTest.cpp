/*
 * Tests the list of sections and the map of one section, with the test mostly answering
 * TOLLGATE_REQ by hand. SectionList reaches the list by taps, while SectionMap opens a map
 * directly and places or marches the marker with pushed Go replies. SectionMapHeight repeats the
 * layout checks on six screen heights, as the camera must keep the nodes clear of the title on
 * each.
 */
#include "app/screens/campaign/DropPreview.h"
#include "app/screens/campaign/RoadPanel.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/MyApp.h"
#include "db/CampaignTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Weak.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

class SectionList : public PlayTest {
protected:
    void SetUp() override { play("login veteran\ntap Button_Fight\ntap Button_Chapter\nwait 2"); }
};

// Neither the refusal nor the reply of MsgType 2 may open the map. The choice then changes to
// section_1 and the other mode before the good reply comes, twice: one loading layer appears, and
// the title is that of section 34, which was asked for.
TEST_F(SectionList, TheMapIsThatOfTheRequestWhateverWasChosenSince) {
    play(R"(server ignore TOLLGATE_REQ
            tap fightBtn
            tap team_1
            sent TOLLGATE_REQ EnterSection { SectionID: 34 }
            push TOLLGATE_RES MsgType: 1 Enter { Succ: -1 }
            push TOLLGATE_RES MsgType: 2
            tap section_1
            absent AtkPreLoadingLayer
            tap EliteCheckBtn
            push TOLLGATE_RES MsgType: 1
            push TOLLGATE_RES MsgType: 1
            wait 0.5
            count AtkPreLoadingLayer 1
            picture LevelSelView/sectionName title_34.png)");
}

// The taps follow EliteCheckBtn without a wait, so they fall into the change of mode.
TEST_F(SectionList, NothingActsWhileTheModeChanges) {
    play(R"(tap fightBtn
            tap EliteCheckBtn
            tap team_1
            tap 70 778
            tap 570 778
            absent "下一章尚未開啟"
            picture title chapter_501.png
            see section_1/Ring
            unsent TOLLGATE_REQ)");
}

// Going back to chapter 1 must ring section_4; had the given place been kept, section_2 would be
// ringed again.
TEST_F(SectionList, AGivenPlaceIsSelectedOnlyOnce) {
    play("tap CheckBox_Home\nsee Button_Fight");
    runningHub()->showNorBattleLayer(2, 2);
    play(R"(picture title chapter_2.png
            see section_2/Ring
            tap preBtn
            picture title chapter_1.png
            see section_4/Ring)");
}

// Seeing card_7 first proves that the slots were there, so their absence comes from the id without
// a row.
TEST_F(SectionList, ASectionWithoutADropRowShowsNoSlot) {
    play("allow-missing cardDrop\nsee drop/card_7");
    DropPreview(widget("drop")).setDropCardInfo(99999);
    play("wait 1\nabsent drop/card_1\nabsent drop/card_7");
}

class SectionMap : public PlayTest {
protected:
    explicit SectionMap(float height = 960) : PlayTest({.size = {640, height}}) {}
    void SetUp() override { play("login veteran\nserver ignore TOLLGATE_REQ"); }

    void open(int sectionId) {
        // The last digit is the section within its chapter: 12 gives chapter 1, and 7011 gives
        // 701.
        app().pushLevelSelScene(sectionId / 10, sectionId, 1, false);
        play("see LevelSelView\nwait 1");
    }
    // Every node that the title spans lies under it, or above its lower edge with no more than a sliver in sight.
    void expectNoNodeUnderTheTitle(const std::string& when) {
        constexpr float kSliver = 8;
        const Rect title = widget("titlebg").worldBox();
        const float screenTop = screenSize().height;
        for (const Node* node : widget("MapPic").children()) {
            const Rect box = node->worldBoxWithChildren();
            // The marker has its own check below, and a node wholly to the left or right of the
            // title cannot lie under it.
            if (node->name() == "map_qidian" || box.right() <= title.left() || box.left() >= title.right()) continue;
            // Heights grow upwards. A node passes if its top is no higher than the title's lower
            // edge, give or take half a point, or if its bottom is within 8 points of the screen's
            // top, so from 952 up on a screen of 960.
            EXPECT_TRUE(box.top() <= title.bottom() + 0.5f || box.bottom() >= screenTop - kSliver)
                << when << ", node " << node->name() << " at " << box.bottom() << " to " << box.top();
        }
    }
    // On a screen of 960 the marker's lower edge must lie between 180 and 720.
    void expectTheMarkerUnfollowed(const std::string& when) {
        const float marker = widget("map_qidian").worldBox().bottom();
        EXPECT_GT(marker, 180) << when;
        EXPECT_LT(marker, screenSize().height - 240) << when;
    }
    // A Go reply with Succ -1 still sets the marker on the node it names, which lets a test begin
    // at a fork without marching there.
    void moveTo(int node) {
        play(fmt::format("push TOLLGATE_RES MsgType: 2 Go {{ Succ: -1 TollgateID: {} }}\nwait 0.1", node));
    }
};

// At Hp 0 the team does not set out on opening; after the card has Hp again, startBtn sends the
// request. A reply with Spy 0 opens the fight, whereas the Spy -1 used further down only marches.
TEST_F(SectionMap, ATeamRefusedOnEnteringMarchesOnceItIsFit) {
    play("server card 1 Hp: 0\nwait 0.1");
    open(11);
    play(R"(absent BarrageLayer
            server card 1 Hp: 1
            tap startBtn
            sent TOLLGATE_REQ MsgType: 2
            push TOLLGATE_RES MsgType: 2 Go { TollgateID: 901101 Spy: 0 }
            see AttackView)");
}

// Node 5 has no row and 901201 belongs to section 12, not 11. Both requests still start from
// 901100, so the marker never moved. The second tap sends nothing because the first request is
// unanswered; after 5 seconds a tap sends again.
TEST_F(SectionMap, NodesOfNoRowOrOfAnotherMapAreIgnored) {
    open(11);
    moveTo(5);
    moveTo(901201);
    play(R"(push TOLLGATE_RES MsgType: 2 Go { TollgateID: 901201 Spy: 0 }
            wait 5
            tap startBtn
            sent TOLLGATE_REQ Go { CurrTollgateID: 901100 }
            tap startBtn
            wait 5
            no-more TOLLGATE_REQ
            tap startBtn
            sent TOLLGATE_REQ Go { CurrTollgateID: 901100 })");
}

TEST_F(SectionMap, ARoadThatWasClosedLooksOpenAtTheNextFork) {
    open(33);
    moveTo(903302);
    play("tap startBtn\nis TwoSelPanel/Sel_1 disabled");
    // Kept as the reference for the second fork, where Sel_1 must have lost this colour and Sel_2
    // must have it.
    const Color closed = widget("TwoSelPanel/Sel_1/Desc").color();
    play("tap startBtn");
    moveTo(903306);
    play("tap startBtn\nis TwoSelPanel/Sel_1 enabled");
    EXPECT_NE(widget("TwoSelPanel/Sel_1/Desc").color(), closed);
    EXPECT_EQ(widget("TwoSelPanel/Sel_2/Desc").color(), closed);
}

TEST_F(SectionMap, AChoiceWithoutATitledRoadHasNoButton) {
    open(23);
    // A copy, so that the table keeps its row. Titles count from 0, so title[2] belongs to Sel_3.
    db::TollgateDef fork = *db::tollgateDef.find(902301);
    fork.title[2].clear();
    RoadPanel roads(runningScene().get("Panel_SelLevel"), 1, [](int) {});
    EXPECT_TRUE(roads.open(fork));
    play("see ThreeSelPanel/Sel_2\nabsent ThreeSelPanel/Sel_3");
}

/// The section map on a screen of that height.
class SectionMapHeight : public SectionMap, public testing::WithParamInterface<float> {
protected:
    // SectionMap is constructed before WithParamInterface, which works because GetParam is static.
    SectionMapHeight() : SectionMap(GetParam()) {}
};

// The camera frames the map so that every node stands clear of the title, whole in sight or out of it above, while the
// marker stays clear of the edges, at every height: in every section, those of six and seven rows too, whose rows stand
// closest.
TEST_P(SectionMapHeight, NoNodeStandsHalfHiddenUnderTheTitleAtTheStart) {
    for (const db::SectionDef& row : db::sectionDef) {
        const int section = row.id;
        open(section);
        const std::string when = fmt::format("section {}", section);
        expectNoNodeUnderTheTitle(when);
        expectTheMarkerUnfollowed(when);
        // Each map must be gone before the next opens, or a lookup by name could find a widget of
        // the previous section.
        app().popView();
        play("gone LevelSelView");
    }
}

TEST_P(SectionMapHeight, NoNodeStandsHalfHiddenUnderTheTitleOnceTheMapHasFollowedTheMarker) {
    // The treasure of 1-2 lies so high that the map follows the marker down to it.
    open(12);
    moveTo(901201);
    play("push TOLLGATE_RES MsgType: 2 Go { TollgateID: 901203 Spy: -1 }\nwait 8");
    expectNoNodeUnderTheTitle("at the treasure");
    expectTheMarkerUnfollowed("at the treasure");
}

TEST_P(SectionMapHeight, NoNodeStandsHalfHiddenUnderTheTitleAllTheWayUpALongRoad) {
    // Section 4-4 climbs seven rows; the march stops short of the boss, which ends the section.
    open(44);
    // The layout is checked at every stop, since the camera may frame the rows differently at
    // each.
    for (const int node : {904401, 904402, 904404, 904406, 904407}) {
        play(fmt::format("push TOLLGATE_RES MsgType: 2 Go {{ TollgateID: {} Spy: -1 }}\nwait 8", node));
        const std::string when = fmt::format("at {}", node);
        expectNoNodeUnderTheTitle(when);
        expectTheMarkerUnfollowed(when);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, SectionMapHeight, testing::Values(960.f, 1050.f, 1136.f, 1180.f, 1250.f, 1386.f));

TEST_F(SectionMap, ADraggedMapGlidesBackAndThenFollowsTheMarkerToTheEnd) {
    open(11);
    Node& map = widget("MapPic");
    const Vec2 rest = map.position();
    // The drag goes 560 right and 700 down, further than the map may follow: its left and top
    // edges must stop at those of the screen. A quarter of a second after release it must be back
    // within 60 points of its resting height.
    const Vec2 far{600, 200};
    director().touch(TouchPhase::Began, {40, 900});
    director().touch(TouchPhase::Moved, far);
    play("wait 0.1");
    EXPECT_EQ(map.worldBox().left(), 0);
    EXPECT_EQ(map.worldBox().top(), screenSize().height);
    director().touch(TouchPhase::Ended, far);
    play("wait 0.25");
    EXPECT_NEAR(map.position().y, rest.y, 60);

    play(R"(push TOLLGATE_RES MsgType: 2 Go { TollgateID: 901104 Spy: -1 }
            wait 6
            see 901104
            see map_qidian
            see MainScene)");
}

TEST_F(SectionMap, TheCameraWatchesTheMarkerAtTheAmbientPaceWhileNothingMarches) {
    open(11);
    play("wait 2");
    EXPECT_EQ(engine::director().pace(), engine::Pace::Ambient);
}

TEST_F(SectionMap, TheBackKeyLeavesTheTutorialForANewHub) {
    // A weak reference turns false once its node is destroyed, which shows that the Button_Fight
    // seen belongs to another hub.
    const Weak<Node> oldHub = runningHub();
    open(7011);
    play("back\ntap Confirm\nsee Button_Fight");
    EXPECT_FALSE(oldHub);
}

}  // namespace
}  // namespace game
