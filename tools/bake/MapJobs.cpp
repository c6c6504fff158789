/*
 * Makes two things for each row of the section table: a layout file that places the widgets of the
 * campaign map, and the picture behind them. Both jobs compute the same section map from the same
 * row, which is what keeps the widgets on the painted spots. The picture is expanded to SVG while
 * planning and rasterised when the recipe is made.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bake/Canvas.h"
#include "bake/Job.h"
#include "bake/SectionMap.h"

namespace bake {
namespace {

constexpr const char* kSectionTable = "tables/sectionDef.csv";
// Values of a node's type column. Nodes of other types are told apart by their monster.
constexpr int kBossNode = 1;
constexpr int kHoleNode = 2;

SectionMap mapOf(Sources& sources, const Value& section) {
    // Integer division rounds the first branch down to a multiple of 100: 1234 becomes 1200.
    return planSectionMap(section.at("branchid1").get<int>() / 100 * 100, sources.table("tollgateDef"));
}

// Used by the layout as well as the picture, so that the image named in the one is the file
// written by the other.
std::string picturePath(const Value& section) {
    return fmt::format("Json/Battle_Level/maps/{}.png", toText(section.at("id")));
}

/// The looks of the widgets are the styles of styles/campaign.json.
Value nodeWidget(Sources& sources, const SectionMap::Node& node, bool isStart) {
    const Value& row = *node.row;
    Value widget = {{"name", toText(row.at("id"))}, {"at", {node.at.x, node.at.y}}};
    // Comes before the type checks, so the starting node looks like a start whatever its row says.
    if (isStart) {
        widget["style"] = "mapStart";
    } else if (row.at("type") == kBossNode) {
        const Value& monsters = sources.table("monDef");
        const auto boss =
            std::ranges::find_if(monsters, [&](const Value& kind) { return kind.at("id") == row.at("monsterid1"); });
        // A boss missing from the monster table stops the job with the node's id, as its icon and
        // name are needed below.
        if (boss == monsters.end()) throw std::invalid_argument(fmt::format("node {} has no boss", toText(row["id"])));
        widget["style"] = "mapBoss";
        widget["values"] = {{"icon", toText(boss->at("icon"))}, {"boss", boss->at("name")}};
    } else if (row.at("type") == kHoleNode) {
        widget["style"] = "mapHole";
    } else {
        // A node without a monster, marked by 0, is a treasure.
        widget["style"] = row.at("monsterid1") == 0 ? "mapTreasure" : "mapFight";
    }
    return widget;
}

std::string layoutOf(Sources& sources, const Value& section) {
    const SectionMap map = mapOf(sources, section);
    Value widgets = Value::array();
    // The list is empty just for the first node, which makes that one the start.
    for (const SectionMap::Node& node : map.nodes) widgets.push_back(nodeWidget(sources, node, widgets.empty()));
    // The nearer ones are drawn over those behind them.
    std::reverse(widgets.begin(), widgets.end());
    // After the reversal the start is the last widget, so the marker takes its position: nodes A,
    // B, C become C, B, A and the marker lands on A. Taken before the reversal, it would be on C.
    // Being added last, the marker is also drawn on top.
    widgets.push_back({{"name", "map_qidian"}, {"style", "mapMarker"}, {"at", widgets.back()["at"]}});
    const Value picture = {
        {"name", "MapPic"}, {"image", picturePath(section)}, {"at", {"w/2", map.height / 2}}, {"children", widgets}};
    return Value{{"children", Value::array({picture})}}.dump(1);
}

Recipe planPicture(Sources& sources, const Value& section) {
    const SectionMap map = mapOf(sources, section);
    // The picture counts y downwards while the nodes count it upwards: with a height of 1000, a
    // node at y = 200 is drawn at 800. The layout uses the unflipped values.
    const auto drawn = [&map](SectionMap::Point point) { return Value{point.x, map.height - point.y}; };
    Value nodes = Value::array(), roads = Value::array(), clearings = Value::array();
    for (const SectionMap::Node& node : map.nodes) nodes.push_back(drawn(node.at));
    for (const auto& [from, to] : map.roads) roads.push_back({{"from", drawn(from)}, {"to", drawn(to)}});
    for (const SectionMap::Point& point : map.clearings) clearings.push_back(drawn(point));

    Scope scope = sources.globals().inner();
    scope.set("w", SectionMap::kWidth);
    scope.set("h", map.height);
    scope.set("section", section);
    // The first node decides the background for the whole section.
    scope.set("levelbgid", map.nodes.front().row->at("levelbgid"));
    scope.set("nodes", nodes);
    scope.set("roads", roads);
    scope.set("clearings", clearings);
    const std::string svg = sources.drawing("campaign/map").expand(scope);
    std::vector<std::string> names = pathsAtEachDensity(picturePath(section));
    // The expanded SVG serves as the inputs, so a change in the template or the tables that alters
    // the drawing causes a new picture. The function keeps copies because the map is gone by the
    // time it runs.
    return {names, svg, [svg, names, height = map.height] {
                std::vector<std::string> files;
                for (const int density : kDensities) {
                    Canvas canvas(SectionMap::kWidth, height, density);
                    canvas.drawSvg(svg, 0, 0, SectionMap::kWidth, height);
                    // The number of finished files picks the next name, which relies on the names
                    // following the order of the densities.
                    files.push_back(canvas.toPng(names[files.size()]));
                }
                return files;
            }};
}

}  // namespace

void addMapJobs(Sources& sources, Jobs& jobs) {
    // Without the table there are no sections, and the project simply gets no map jobs.
    if (std::ranges::count(sources.list("tables"), kSectionTable) == 0) return;
    for (const Value& section : sources.table("sectionDef")) {
        const std::string id = toText(section.at("id"));
        const std::string origin = fmt::format("{}: section {}", kSectionTable, id);
        // Both jobs hold a reference to the row, so the table must stay loaded and unmoved until
        // they have run.
        jobs.push_back(fileJob(origin,
                               fmt::format("Json/Battle_Level/layout{}_{}.json", toText(section.at("chapterid")), id),
                               [&sources, &section] { return layoutOf(sources, section); }));
        jobs.push_back({origin, [&sources, &section] { return planPicture(sources, section); }});
    }
}

}  // namespace bake
