#include "bake/SectionMap.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>

#include "bake/Canvas.h"

namespace bake {
namespace {

using Point = SectionMap::Point;

constexpr int kRoadsPerNode = 4;
/// The start stands so far above the map screen's buttons that the map, the marker on the start and clear of them, can
/// go down by more than a row of nodes and the title together: at every height of the screen some place of the map
/// leaves each node whole under the title or out of sight above it.
constexpr int kStartY = 420;
/// A map of few rows spreads them over this climb.
constexpr int kMaxClimb = 820;
constexpr int kMaxRowStep = 300;
/// Rows so far apart leave the title room between them: one row whole under it while the next is out of sight above
/// the screen. A map of many rows grows taller for it.
constexpr int kLeastRowStep = 200;
/// The room above the last row, in which the screen keeps the marker that followed it up there clear of the top and
/// shows the boss whole under the title.
constexpr int kTopRoom = 260;
constexpr int kLaneWidth = 250;
constexpr int kMaxRowWidth = 440;
constexpr int kLoneNodeSway = 80;

constexpr int kSceneryCell = 74;
constexpr int kSceneryHeight = 60;
constexpr double kRoadClearance = 56;
constexpr double kNodeClearance = 104;

struct Stop {
    const Value* row;
    std::vector<int> next;
    /// The most steps that a march from the start can take to get here.
    int depth = -1;
};

using Stops = std::map<int, Stop>;

Stop readStop(int id, const Value& table) {
    const auto row = std::ranges::find_if(table, [id](const Value& other) { return other.at("id") == id; });
    if (row == table.end()) throw std::invalid_argument(fmt::format("node {} has no row", id));
    Stop stop{&*row, {}};
    for (int road = 1; road <= kRoadsPerNode; ++road) {
        if (const int target = row->value(fmt::format("branchid{}", road), 0)) stop.next.push_back(target);
    }
    return stop;
}

void explore(int id, int depth, const Value& table, Stops& stops) {
    if (!stops.contains(id)) stops[id] = readStop(id, table);
    if (depth >= std::ssize(stops)) throw std::invalid_argument(fmt::format("node {} lies on a circle", id));
    Stop& stop = stops[id];
    if (depth <= stop.depth) return;
    stop.depth = depth;
    for (const int target : stop.next) explore(target, depth + 1, table, stops);
}

/// Row by row from the start, the lanes from left to right, each named after the node that it leads to. A road that
/// skips a row keeps a lane in it, so that no node comes to stand in its way.
std::vector<std::vector<int>> lanesOf(int startId, const Stops& stops) {
    std::vector<std::vector<int>> rows;
    for (std::vector<int> row = {startId}; !row.empty();) {
        std::vector<int> above;
        for (const int id : row) {
            const Stop& stop = stops.at(id);
            for (const int target : stop.depth == std::ssize(rows) ? stop.next : std::vector{id}) {
                if (std::ranges::count(above, target) == 0) above.push_back(target);
            }
        }
        rows.push_back(std::exchange(row, above));
    }
    return rows;
}

double distanceToRoad(Point point, Point from, Point to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double along = std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / (dx * dx + dy * dy), 0., 1.);
    return std::hypot(from.x + along * dx - point.x, from.y + along * dy - point.y);
}

bool isClear(const SectionMap& map, Point point) {
    const auto isOnRoad = [&](const auto& road) {
        return distanceToRoad(point, road.first, road.second) < kRoadClearance;
    };
    const auto isAtNode = [&](const SectionMap::Node& node) {
        return std::hypot(node.at.x - point.x, node.at.y - point.y) < kNodeClearance;
    };
    return std::ranges::none_of(map.roads, isOnRoad) && std::ranges::none_of(map.nodes, isAtNode);
}

void findClearings(SectionMap& map, std::mt19937& random) {
    const auto scatter = [&] { return static_cast<int>(random() % kSceneryCell); };
    for (int y = -kSceneryCell; y < map.height; y += kSceneryCell) {
        for (int x = 0; x < SectionMap::kWidth; x += kSceneryCell) {
            const Point foot{x + scatter(), y + scatter()};
            if (isClear(map, foot) && isClear(map, {foot.x, foot.y + kSceneryHeight})) map.clearings.push_back(foot);
        }
    }
    std::ranges::stable_sort(map.clearings, std::greater{}, &Point::y);
}

}  // namespace

SectionMap planSectionMap(int startId, const Value& nodeTable) {
    Stops stops;
    explore(startId, 0, nodeTable, stops);
    const auto rows = lanesOf(startId, stops);
    const int rowGaps = std::max(static_cast<int>(rows.size()) - 1, 1);
    const int rowStep = std::max(kLeastRowStep, std::min(kMaxRowStep, kMaxClimb / rowGaps));

    std::mt19937 random(startId);
    const int firstSide = random() % 2 == 0 ? 1 : -1;
    SectionMap map;
    map.height = std::max(SectionMap::kLeastHeight, kStartY + (static_cast<int>(rows.size()) - 1) * rowStep + kTopRoom);
    if (map.height * kDensities.back() > SectionMap::kTallestPicture) {
        throw std::invalid_argument(
            fmt::format("the map of node {} holds {} rows: {} points high, its picture at {}x "
                        "would pass {} pixels",
                        startId, rows.size(), map.height, kDensities.back(), SectionMap::kTallestPicture));
    }
    std::map<int, Point> places;
    for (int depth = 0; depth < std::ssize(rows); ++depth) {
        const int gaps = static_cast<int>(rows[depth].size()) - 1;
        const int width = std::min(gaps * kLaneWidth, kMaxRowWidth);
        const int sway = (depth % 2 == 0 ? firstSide : -firstSide) * kLoneNodeSway / (1 + 3 * gaps);
        for (int lane = 0; lane <= gaps; ++lane) {
            const int id = rows[depth][lane];
            if (stops[id].depth != depth) continue;
            const int x = (SectionMap::kWidth - width) / 2 + sway + width * lane / std::max(gaps, 1);
            places[id] = {x, kStartY + depth * rowStep};
            map.nodes.push_back({stops[id].row, places[id]});
        }
    }
    for (const auto& [id, stop] : stops) {
        for (const int target : stop.next) map.roads.emplace_back(places[id], places[target]);
    }
    findClearings(map, random);
    return map;
}

}  // namespace bake
