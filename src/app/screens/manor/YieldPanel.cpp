/*
 * Draws the yield of the castle or the stope and gathers it when the player taps the button. Both
 * buildings share one path and differ in the record read, the question asked and the manor call
 * made. A free gather is collected at once, while a paid one goes through a confirm box first.
 */
#include "app/screens/manor/YieldPanel.h"
#include "app/shell/GameScene.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

YieldPanel::YieldPanel(Node& panel, Manor& manor, Manor::Type building) : BuildingPanel(panel, manor, building) {
    onAction("Button_Collect", [this] { onCollect(); });
}

void YieldPanel::drawContent() {
    if (isCastle()) {
        const CastleInfo info = manor_.getCastleInfo();
        drawYields(info, info.ableLevyCount, info.totalLevyCount, info.curLvCreateGoldNum, info.nextLvCreateGoldNum);
    } else {
        const StopInfo info = manor_.getStopeInfo();
        drawYields(info, info.ableCollectCount, info.totalCollectCount, info.curLvCreateNum, info.nextLvCreateNum);
    }
}

// Brings the differently named fields of the two records onto the same labels. With 2 free gathers
// left of 5, the two count labels read "2" and "/5".
void YieldPanel::drawYields(const BuildingInfo& info, int freeLeft, int freeTotal, int64_t yield, int64_t nextYield) {
    panel_.label("AbleGatherNum").setText(yield);
    panel_.label("AlreadyCollectNum").setText(freeLeft);
    panel_.label("TotalCollectNum").setText(formatText("/%d", freeTotal));
    panel_.label("CreatNum").setText(formatText("%d%s", yield, MESSAGE_TIPS::MANOR_TIPS_PER_COUNT));
    panel_.label("NextLvCreatNum").setText(formatText("%d%s", nextYield, MESSAGE_TIPS::MANOR_TIPS_PER_COUNT));
    panel_.label("CurLv").setText(formatText(MESSAGE_TIPS::MANOR_CUR_LV, info.lv));
    panel_.label("NextLv").setText(formatText(MESSAGE_TIPS::MANOR_NEXT_LV, info.nextlv));
}

void YieldPanel::onCollect() {
    if (manor_.isGatherFree(building())) return collect();
    const auto question = isCastle() ? MESSAGE_TIPS::MANOR_LEVY_TIPS_BUY : MESSAGE_TIPS::MANOR_STOPE_TIPS_BUY;
    runningScene().showConfirmBox(panel_, formatText(question, manor_.paidGatherPrice(building())), [this] {
        // Asked after the player agrees, not before, so it judges the state at that moment and not
        // the one in which the box was opened. An empty result means the gather may go ahead.
        if (const auto refusal = manor_.paidGatherRefusal(building())) return runningScene().showMessageBox(*refusal);
        collect();
    });
}

void YieldPanel::collect() {
    if (isCastle()) {
        manor_.collectGold();
    } else {
        manor_.collectPebble();
    }
}

}  // namespace game
