#include "bake/SectionMap.h"

#include <gtest/gtest.h>

#include <map>

namespace bake {
namespace {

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
    const Value table = tableOf({{100, {101, 102}}, {101, {104}}, {102, {103}}, {103, {104}}, {104, {}}, {200, {}}});
    const SectionMap map = planSectionMap(100, table);

    std::map<int, SectionMap::Point> places;
    for (const SectionMap::Node& node : map.nodes) places[node.row->at("id")] = node.at;
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(map.roads.size(), 5u);
    for (const auto& [from, to] : map.roads) EXPECT_GT(to.y, from.y);
    EXPECT_GT(places[103].x - (places[101].x + places[104].x) / 2, 100);
}

TEST(SectionMap, ARoadToNowhereOrInACircleIsAnError) {
    EXPECT_THROW(planSectionMap(100, tableOf({{100, {101}}})), std::invalid_argument);
    EXPECT_THROW(planSectionMap(100, tableOf({{100, {101}}, {101, {102}}, {102, {101}}})), std::invalid_argument);
}

}  // namespace
}  // namespace bake
