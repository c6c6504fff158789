/*
 * Fills a ready-made panel with up to three roads that leave a map node, and reports the one
 * tapped. `open` counts the choices, shows the sub-panel made for that many and gives its buttons
 * the titled roads in order, with the random road last. The same buttons are filled again at each
 * `open`, so whatever one node sets on them has to be set anew for the next.
 */
#include "app/screens/campaign/RoadPanel.h"

#include "app/data/campaign/LevelManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "db/CampaignTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextStyle.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kSubPanels[] = {"OneSelPanel", "TwoSelPanel", "ThreeSelPanel"};
constexpr int kMaxChoices = std::ssize(kSubPanels);

constexpr float kDescFontSize = 22;
constexpr Vec2 kDescPlace{0, -20};
// Counted in bytes, not characters: 18 bytes hold six characters that take three bytes each in
// UTF-8.
constexpr size_t kShortDescBytes = 18;
constexpr Size kShortDescBox{150, 80};
constexpr Size kLongDescBox{150, 100};
constexpr Color kOpenColor = Color::hex(0xf6ead0);
constexpr Color kClosedColor{140, 140, 140};

Label& descriptionOf(Button& button, std::string_view firstText) {
    // The label is made once for each button, and its box stays as the first text chose it.
    if (Label* made = button.find<Label>("Desc")) return *made;
    Label& label = button.get("Content").add<Label>("", TTF_FILE::BODY, kDescFontSize);
    label.setBox(firstText.size() > kShortDescBytes ? kLongDescBox : kShortDescBox).setAlignment(HAlign::Center);
    label.setName("Desc").setPosition(kDescPlace);
    return label;
}

}  // namespace

RoadPanel::RoadPanel(Node& panel, int team, std::function<void(int)> onChoice)
    : panel_(panel), team_(team), onChoice_(std::move(onChoice)) {
    panel_.hide();
}

bool RoadPanel::open(const db::TollgateDef& node) {
    const LevelManager& levels = mainPlayer().getLevelManager();
    const bool hasRandom = node.random == 1;
    // Two branches and a random road give 2 + 1 = 3. The cap also keeps the index into
    // `kSubPanels` in range.
    const int count = std::min(LevelManager::getBranchSelNum(node.id) + hasRandom, kMaxChoices);
    if (count == 0) return false;

    for (int n = 1; n <= kMaxChoices; ++n) panel_.get(kSubPanels[n - 1]).setVisible(n == count);
    const std::vector<BranchRoad> roads = titledRoads(node);
    for (int n = 1; n <= count; ++n) {
        Button& button = panel_.get(kSubPanels[count - 1]).get<Button>(formatText("Sel_%d", n));
        // A lone choice is shown as the random road even if `random` is not 1. This road is open
        // to every team, and its id stays 0.
        if (n == count && (hasRandom || count == 1)) {
            setBranchRoadButtonInfo(button, {node.randomTitle, node.randomDesc}, true);
        } else if (n <= std::ssize(roads)) {
            const BranchRoad& road = roads[n - 1];
            setBranchRoadButtonInfo(button, road, levels.isBranchRoadEnabled(road.branch, team_, node.id));
        } else {
            logLine("Node {} has no title for its choice {}", node.id, n);
            button.hide();
        }
    }
    panel_.show();
    return true;
}

std::vector<RoadPanel::BranchRoad> RoadPanel::titledRoads(const db::TollgateDef& node) {
    std::vector<BranchRoad> roads;
    for (int i = 0; i < kMaxChoices; ++i) {
        // Empty titles are skipped, but the number is kept: if only the second and third are
        // filled, button 1 shows branch 2.
        if (!node.title[i].empty()) roads.push_back({node.title[i], node.desc[i], node.branchid[i], i + 1});
    }
    return roads;
}

void RoadPanel::setBranchRoadButtonInfo(Button& button, const BranchRoad& road, bool isOpen) {
    // The id is copied because `road` refers to a value that is gone once `open` returns.
    onButton(button, [this, target = road.id] {
        onChoice_(target);
        panel_.hide();
    });
    button.setEnabled(isOpen).show();
    button.label("Title").setText(road.title);
    descriptionOf(button, road.desc).setText(road.desc).setColor(isOpen ? kOpenColor : kClosedColor);
}

}  // namespace game
