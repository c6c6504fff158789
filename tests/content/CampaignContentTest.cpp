/*
 * Checks the campaign tables as a map of roads. routesFrom() follows the branches of a node to
 * every end, and the tests compare those routes and their nodes with the sections, monsters, cards
 * and drops they name. A missing row fails the test through the fixture, so many lines only call
 * require() and drop the result. The last test pins the exact shape of a few maps.
 */
#include <algorithm>
#include <set>

#include "content/ContentTest.h"
#include "db/BattleTables.h"
#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"

namespace {

using CampaignContent = ContentTest;
using Route = std::vector<const db::TollgateDef*>;

// Chapters from this number on are excused from having four sections and drops.
constexpr int kExploreChapter = 601;
// A road condition that, with the value 1, asks for a single card and so shuts no team out.
constexpr int kAtLeastNCards = 29;

/// Every way from the node to one without roads.
std::vector<Route> routesFrom(int nodeId, Route walked = {}) {
    const db::TollgateDef* node = db::tollgateDef.require(nodeId);
    // The missing row has already been reported by require(), so the walk just ends without a
    // route.
    if (!node) return {};
    // Each call has its own copy of the way walked, so two roads may meet again at one node; only
    // a node that comes twice on the same route is a loop.
    if (std::ranges::count(walked, node) > 0) {
        ADD_FAILURE() << "the roads loop at " << nodeId;
        return {};
    }
    walked.push_back(node);
    // A 0 in the first slot marks an end, and the later slots are then not looked at. Roads must
    // therefore fill the slots from the front.
    if (node->branchid[0] == 0) return {walked};
    std::vector<Route> routes;
    for (const int next : node->branchid) {
        if (next != 0) std::ranges::move(routesFrom(next, walked), std::back_inserter(routes));
    }
    return routes;
}

// Counts the roads with a condition and adds node.random, so two conditions and a random of 1 make
// 3 choices.
int choices(const db::TollgateDef& node) {
    return node.random + static_cast<int>(std::ranges::count_if(node.condiId, [](int id) { return id > 0; }));
}

/// True when some road takes any team: one that asks for a single card, or two opposite conditions.
bool hasOpenRoad(const db::TollgateDef& node) {
    const auto offers = [&](int condition, int value) {
        for (std::size_t road = 0; road < node.condiId.size(); ++road) {
            if (node.condiId[road] == condition && node.condiVal[road] == value) return true;
        }
        return false;
    };
    for (std::size_t road = 0; road < node.condiId.size(); ++road) {
        // Opposite conditions are an odd id and the even id after it, such as 1 and 2. When both
        // are offered with the same value, a team that fails one meets the other.
        if (node.condiId[road] % 2 == 1 && offers(node.condiId[road] + 1, node.condiVal[road])) return true;
    }
    return offers(kAtLeastNCards, 1);
}

TEST_F(CampaignContent, EveryRouteEndsAtTheSectionsBossAndEveryNodeIsOnARoute) {
    std::set<int> reached;
    for (const auto& section : db::sectionDef) {
        TRACE_ROW(section);
        for (const Route& route : routesFrom(section.startNode())) {
            // A section repeats the branches of its start node, and the two copies must agree.
            EXPECT_EQ(route.front()->branchid, section.branchid);
            EXPECT_THAT(route.back()->monsterid, testing::Contains(section.bossid));
            for (const db::TollgateDef* node : route) {
                // The end mark must be on the last node of the route and on no other.
                EXPECT_EQ(node->isEnd == 1, node == route.back()) << node->id;
                // The nodes of a section share all but the last two digits: 901100 and 901101 both
                // give 9011.
                EXPECT_EQ(node->id / 100, section.startNode() / 100);
                reached.insert(node->id);
            }
        }
    }
    // A node that no walk has reached could never be played.
    for (const auto& node : db::tollgateDef) EXPECT_TRUE(reached.contains(node.id)) << node.id;
}

TEST_F(CampaignContent, EveryNodeHasRealMonstersAndARoadPanelThatLeadsOn) {
    for (const auto& node : db::tollgateDef) {
        TRACE_ROW(node);
        requireEach(db::monDef, node.monsterid);
        requireEach(db::moneyDesc, {node.props});
        for (std::size_t place = 0; place < node.monsterid.size(); ++place) {
            // A level belongs to exactly those places that hold a monster.
            EXPECT_EQ(node.monsterid[place] != 0, node.monsterlv[place] > 0);
        }
        for (std::size_t road = 0; road < node.branchid.size(); ++road) {
            const int condition = node.condiId[road];
            // A slot without a road allows only 0 as its condition; a slot with one allows 0 to
            // 30.
            EXPECT_THAT(condition, Between(0, node.branchid[road] != 0 ? 30 : 0));
            EXPECT_EQ(node.title[road].empty(), condition == 0);
            EXPECT_EQ(node.weight[road] > 0, node.branchid[road] != 0);
            // These two conditions carry a card id as their value.
            if (condition == 27 || condition == 28) db::cardDef.require(node.condiVal[road]);
        }
        EXPECT_LE(choices(node), 3);
        // Unless the node is random, it offers either no choice or at least two with one open to
        // any team, so that no team is left without a way on.
        EXPECT_TRUE(node.random == 1 || choices(node) == 0 || (choices(node) > 1 && hasOpenRoad(node)));
    }
}

TEST_F(CampaignContent, ChaptersHaveFourSectionsWithDrops) {
    for (const auto& section : db::sectionDef) {
        TRACE_ROW(section);
        // A section id is the chapter followed by one digit for the place: 5013 is place 3 of
        // chapter 501.
        EXPECT_EQ(section.chapterid, section.id / 10);
        // Type 1 belongs to chapters 501 to 600 exactly, and the next check ties a predecessor to
        // the same sections.
        EXPECT_EQ(section.type == 1, section.chapterid > 500 && section.chapterid < kExploreChapter);
        EXPECT_EQ(section.type == 1, section.preId != 0);
        requireEach(db::sectionDef, {section.preId, section.nextId});
        if (section.chapterid >= kExploreChapter) continue;
        for (int place = 1; place <= 4; ++place) db::sectionDef.require(db::sectionKey(section.chapterid, place));
        db::cardDrop.require(section.id);
    }
    for (const auto& drop : db::cardDrop) {
        for (std::size_t slot = 0; slot < drop.item.size(); ++slot) {
            // A slot of type 1 drops a card, and every other type is looked up as money.
            expectValid({drop.type[slot] == 1 ? db::RewardKind::CARD : db::RewardKind::MONEY, drop.item[slot], 1});
        }
    }
}

TEST_F(CampaignContent, TheFirstMapsHaveTheShapeThatTheTutorialPointsAt) {
    const struct {
        int node;
        int choices;
        bool fight;
        int leadsTo;
    } expected[] = {
        {701100, 0, false, 701101}, {901100, 0, false, 901101}, {901101, 3, true, 901102},
        {901200, 1, false, 901202}, {901202, 0, true, 901203},  {901203, 0, false, 901204},
    };
    for (const auto& shape : expected) {
        SCOPED_TRACE(shape.node);
        const db::TollgateDef* node = db::tollgateDef.require(shape.node);
        ASSERT_TRUE(node);
        EXPECT_EQ(choices(*node), shape.choices);
        // In these maps the random mark goes with having a choice at all, so both must change
        // together.
        EXPECT_EQ(node->random == 1, shape.choices > 0);
        EXPECT_EQ(node->monsterid[0] != 0, shape.fight);
        EXPECT_THAT(node->branchid, testing::Contains(shape.leadsTo));
    }
    // Whichever roads are taken from 901300, the route must pass 901305. Rows are compared by
    // address.
    for (const Route& route : routesFrom(901300)) {
        EXPECT_THAT(route, testing::Contains(db::tollgateDef.require(901305)));
    }
}

}  // namespace
