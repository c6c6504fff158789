/*
 * Adds the formations to the common building panel: their levels, the cost of raising the chosen
 * one, and the request to do so. A change of the choice redraws just the costs.
 */
#include "app/screens/manor/CommandPanel.h"
#include "app/shell/GameScene.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

// Makes lineUpSel() return -1 + 1 = 0, which stands for no choice.
constexpr int kNoneChosen = -1;

}  // namespace

CommandPanel::CommandPanel(Node& panel, Manor& manor)
    : BuildingPanel(panel, manor, Manor::Type::COMMAND),
      formations_(
          panel,
          {"CheckBox_LineUp01", "CheckBox_LineUp02", "CheckBox_LineUp03", "CheckBox_LineUp04", "CheckBox_LineUp05"},
          [this](int) { updateLineUpResource(); }, kNoneChosen) {
    onAction("Button_Promote", [this] { promote(); });
}

void CommandPanel::drawContent() {
    updateLineUpResource();
    for (int formation = 1; formation <= kFormationCount; ++formation) {
        panel_.label(formatText("LineUpLv%d", formation))
            .setText(formatText("LV.%d", manor_.getLineUpLv(formation)))
            .setVisible(manor_.hasBuilding(building()));
    }
}

void CommandPanel::updateLineUpResource() {
    // With nothing chosen, max(0, 1) shows the costs of formation 1. promote() passes the plain 0
    // on, so the model can tell that no choice was made.
    showCosts(manor_.getCommandInfo().lineUpType[std::max(lineUpSel(), 1)].lineUpItemLists, 2, "LineUp_Item",
              "NeedLineUpItemNum");
}

void CommandPanel::promote() {
    if (const auto refusal = manor_.promotionRefusal(lineUpSel())) return runningScene().showMessageBox(*refusal);
    manor_.promoteLineUpReq(lineUpSel());
}

}  // namespace game
