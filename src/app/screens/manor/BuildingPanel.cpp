/*
 * Fills a manor panel from the model, sends its upgrade and skip requests, and follows the
 * upgrade's countdown. Requests change nothing here: the widgets are redrawn when open() runs
 * again. tickUpgrade is called from outside at intervals and works on closed panels too.
 */
#include "app/screens/manor/BuildingPanel.h"
#include "app/shell/GameScene.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

BuildingPanel::BuildingPanel(Node& panel, Manor& manor, Manor::Type building)
    : panel_(panel),
      manor_(manor),
      building_(building),
      countdown_(panel.get("TimeTickBg")),
      skipButton_(panel.get("Button_CD")) {
    onButton(panel.get("Button_Close"), [this] { close(); });
    onAction("Button_LvUp", [this] { upgrade(); });
    onAction("Button_CD", [this] { offerSkip(); });
}

void BuildingPanel::open() {
    const BuildingInfo info = manor_.getBuildingInfo(building_);
    panel_.show();
    panel_.label("CurLv2").setText(formatText("LV.%d", info.lv));
    panel_.label("NeedTime").setText(formatDuration(info.lvUpNeedTime));
    showCosts(info.itemLists, 3, "Icon_Item", "NeedItemNum");
    // The tick shows them again while an upgrade runs.
    countdown_.hide();
    skipButton_.hide();
    drawContent();
}

bool BuildingPanel::tickUpgrade() {
    const int64_t left = manor_.getBuildingInfo(building_).restOfTime;
    const bool running = left > 0;
    // Needs both the remembered run and a visible countdown to report an end. With 1 second left
    // it shows the countdown and returns false; at 0 it hides it and returns true once; after that
    // it stops here. If open() hid the countdown just before the end, no end is reported.
    if (!running && !(isBuildTick_ && countdown_.isVisible())) return false;
    isBuildTick_ = running;
    countdown_.setVisible(running).label("TimeTick").setText(formatDuration(left));
    skipButton_.setVisible(running);
    return !running;
}

void BuildingPanel::onAction(std::string_view button, Callback action) {
    onButton(panel_.get(button), [this, action = std::move(action)] {
        // Asked at each tap, so a button bound in the constructor starts to work once the building
        // is listed.
        if (manor_.hasBuilding(building_)) action();
    });
}

void BuildingPanel::showCosts(const CostList& costs, int slots, std::string_view iconPrefix,
                              std::string_view amountPrefix) {
    for (int slot = 1; slot <= slots; ++slot) {
        // Slots count from 1 and costs from 0: slot 2 fills "Icon_Item2" from costs.at(1). The
        // list needs an entry for each slot, though it may be empty, which hides both widgets.
        const auto& cost = costs.at(slot - 1);
        Sprite& icon = panel_.image(formatText("%s%d", iconPrefix, slot));
        Label& amount = panel_.label(formatText("%s%d", amountPrefix, slot));
        icon.setVisible(cost.has_value());
        amount.setVisible(cost.has_value());
        if (!cost) continue;
        icon.setTexture(manorMoneyIcon(cost->moneyId));
        amount.setText(cost->moneyNum);
    }
}

void BuildingPanel::upgrade() {
    if (const auto refusal = manor_.upgradeRefusal(building_)) return runningScene().showMessageBox(*refusal);
    manor_.buildingLvUpReq(building_);
}

void BuildingPanel::offerSkip() {
    // The price is worked out when the question opens; the request goes out only after the player
    // agrees.
    runningScene().showConfirmBox(panel_, formatText(MESSAGE_TIPS::MANOR_CD_TIPS, manor_.getCutCDCost(building_)),
                                  [this] { manor_.speedUpCD(building_); });
}

std::string manorMoneyIcon(int moneyId) {
    return formatText("photo/moneyIcon2/money%d.png", moneyId);
}

}  // namespace game
