/*
 * Checks the plan that planSectionMap makes from a table of linked rows: which rows it places,
 * which way the roads run, how far apart the rows stand, and which tables it refuses. A test
 * writes its roads as ids with their target ids; tableOf turns them into the table the planner
 * reads, and roadOf builds the plain chain used for the height checks.
 */
#include "bake/SectionMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace bake {
namespace {

// Targets become columns numbered from 1: {100, {101, 102}} gives id 100, branchid1 101 and
// branchid2 102. A row without targets has no such column.
Value tableOf(const std::map<int, std::vector<int>>& roads) {
    Value table = Value::array();
    for (const auto& [id, targets] : roads) {
        Value row = {{"id", id}};
        for (size_t i = 0; i < targets.size(); ++i) row["branchid" + std::to_string(i + 1)] = targets[i];
        table.push_back(row);
    }
    return table;
}

TEST(SectionMap, RoadsLeadUpwardsAndAShortCutPassesBesideTheLongWay) {
    // From 100 one way reaches 104 in two steps through 101, the other in three through 102 and
    // 103. Nothing leads to 200, so five of the six rows are placed.
    const Value table = tableOf({{100, {101, 102}}, {101, {104}}, {102, {103}}, {103, {104}}, {104, {}}, {200, {}}});
    const SectionMap map = planSectionMap(100, table);

    std::map<int, SectionMap::Point> places;
    for (const SectionMap::Node& node : map.nodes) places[node.row->at("id")] = node.at;
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(map.roads.size(), 5u);
    for (const auto& [from, to] : map.roads) EXPECT_GT(to.y, from.y);
    EXPECT_GT(places[103].x - (places[101].x + places[104].x) / 2, 100);
}

Value roadOf(int stops) {
    std::map<int, std::vector<int>> roads;
    // Four stops give 100 to 101 to 102 to 103; the last row is added after the loop because it
    // leads nowhere.
    for (int id = 100; id < 100 + stops - 1; ++id) roads[id] = {id + 1};
    roads[100 + stops - 1] = {};
    return tableOf(roads);
}

TEST(SectionMap, ALongRoadKeepsItsRowsApartForTheTitleAndTheMapGrowsToHoldThem) {
    // Rows of a short road share the usual climb; those of a long one stand as far apart as the title needs.
    for (const int stops : {4, 6, 7}) {
        const SectionMap map = planSectionMap(100, roadOf(stops));
        ASSERT_EQ(map.nodes.size(), static_cast<size_t>(stops));
        for (size_t i = 1; i < map.nodes.size(); ++i) {
            EXPECT_GE(map.nodes[i].at.y - map.nodes[i - 1].at.y, 200) << stops << " stops, row " << i;
        }
        EXPECT_GE(map.height, SectionMap::kLeastHeight);
        EXPECT_GE(map.height - map.nodes.back().at.y, 260) << stops << " stops";
    }
}

TEST(SectionMap, AMapTooTallForItsPictureAtTheHighestDensityIsAnError) {
    // Nine rows make a map 2280 points high: 4560 pixels at twice the density.
    try {
        planSectionMap(100, roadOf(9));
        ADD_FAILURE() << "nine rows were baked";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("4096 pixels"));
    }
}

TEST(SectionMap, ARoadToNowhereOrInACircleIsAnError) {
    // The first table names 101 but has no row for it; in the second, 101 and 102 lead to each
    // other.
    EXPECT_THROW(planSectionMap(100, tableOf({{100, {101}}})), std::invalid_argument);
    EXPECT_THROW(planSectionMap(100, tableOf({{100, {101}}, {101, {102}}, {102, {101}}})), std::invalid_argument);
}

}  // namespace
}  // namespace bake
