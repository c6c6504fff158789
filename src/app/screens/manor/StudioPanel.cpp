/*
 * Takes the studio through choosing a product, making it and collecting it. drawContent picks the
 * view from the forge id and the seconds left, and tickMake moves an ongoing make to its finished
 * view when the countdown ends. Tapping a product stores its id in curForgeTypeSel_, which
 * startMake later sends to the manor.
 */
#include "app/screens/manor/StudioPanel.h"

#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/ItemIcon.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "db/ManorTables.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace game {

using namespace engine;

namespace {

// Shared by the rows of the list and the single product in the make's view, so both look alike. An
// attrNum of 5 reads "X5".
void showProduct(const db::BuildingForgeDef& product, Sprite& icon, Label& name, Label& amount) {
    icon.setTexture(manorMoneyIcon(product.attrId));
    name.setText(itemName(db::RewardKind::MONEY, product.attrId));
    amount.setText(formatText("X%d", product.attrNum));
}

}  // namespace

StudioPanel::StudioPanel(Node& panel, Manor& manor) : BuildingPanel(panel, manor, Manor::Type::STUDIO) {
    onAction("Button_Forge", [this] { startMake(); });
    onAction("Button_GetForgeItem", [this] { collectMake(); });
}

void StudioPanel::drawContent() {
    // Hidden first because the choosing view does not need it. showMake brings it back for a make
    // that is running or finished.
    panel_.get("Button_GetForgeItem").hide();
    updateStudioListView();
    updateForgeInfo();
    const bool running = manor_.forgeSecondsLeft() > 0;
    if (manor_.getForgeId() > 0) {
        // With a forge id, seconds left mean the make is still going, and none left mean it waits
        // to be collected. Without an id the list is shown, but only once no seconds remain.
        running ? showStartForgePanel() : showForgeFinishPanel();
    } else if (!running) {
        showSelectForgePanel();
    }
}

void StudioPanel::updateStudioListView() {
    // The rows are rebuilt, so the old choice is dropped, and the map is cleared because its
    // pointers lead to check boxes in the rows about to be removed.
    curForgeTypeSel_ = 0;
    forgeItemCheckBox_.clear();
    ListView& list = panel_.get<ListView>("ListView").setItemModel("Json/Manor/StudioRes.json");
    list.removeAllItems();
    for (const db::BuildingForgeDef* product : manor_.getStudioOutputResLists()) {
        Layout& item = list.addItem();
        showProduct(*product, item.image("Icon_StudioItem"), item.label("ItemName"), item.label("StudioItemNum"));
        // The new state of the box is ignored: tapping the chosen product again selects it again,
        // so a tap cannot leave the list without a choice. The handler keeps the product's
        // pointer, so the definition must outlive the row.
        CheckBox& choice = item.get<CheckBox>("CheckBox_Item").onChange([this, product](bool) {
            app().playSound(SOUNDS_FX::NORMALBTN);
            setStudioItemSelected(product->id);
            updateStudioCostInfo(*product);
        });
        choice.setTag(product->id);
        forgeItemCheckBox_[product->id] = &choice;
    }
}

void StudioPanel::setStudioItemSelected(int productId) {
    curForgeTypeSel_ = productId;
    for (const auto& [id, choice] : forgeItemCheckBox_) choice->setSelected(id == productId);
}

void StudioPanel::updateStudioCostInfo(const db::BuildingForgeDef& product) {
    showCosts(manor_.getStudioInfo().forgeType[product.id].forgeItemLists, 2, "ForgeItemIcon", "ForgeNeedItemNum");
    panel_.label("ForgeNeedTime").setText(formatDuration(product.costTime));
}

void StudioPanel::updateForgeInfo() {
    // The lookup gives null when no product matches the forge id, and the widgets then keep what
    // they showed before.
    if (const auto* product = Manor::getStudioForgeItemInfoByType(manor_.getForgeId())) {
        showProduct(*product, panel_.image("Icon_ForgeStudioItem"), panel_.label("ForgeItemName"),
                    panel_.label("ForgeStudioItemNum"));
        panel_.get("ShowCheckBox_Item").setTouchEnabled(false);
    }
}

void StudioPanel::showSelectForgePanel() {
    panel_.get("ListView").show();
    panel_.get("Panel_Forge").hide();
    panel_.get("Button_GetForgeItem").hide();
    panel_.get<Button>("Button_Forge").setEnabled(true);
}

void StudioPanel::showStartForgePanel() {
    showMake(false);
    panel_.get<Button>("Button_Forge").setEnabled(false);
}

// showStartForgePanel does not bring the countdown back. tickMake does so on its next call with
// seconds left.
void StudioPanel::showForgeFinishPanel() {
    showMake(true);
    panel_.get("ForgeTimeTickBg").hide();
}

void StudioPanel::showMake(bool finished) {
    panel_.get("ListView").hide();
    panel_.get("Panel_Forge").show();
    panel_.get("FinishForgeFlag").setVisible(finished);
    panel_.get<Button>("Button_GetForgeItem").setEnabled(finished).show();
}

void StudioPanel::tickMake() {
    const int64_t left = manor_.forgeSecondsLeft();
    // The flag lets one more tick through after the end. With 1 second left it is set; at 0 the
    // tick still passes, writes the zero, clears the flag and switches the view; the tick after
    // that returns here.
    if (left <= 0 && !isForgeTick_) return;
    Node& countdown = panel_.get("ForgeTimeTickBg");
    countdown.label("ForgeTimeTick").setText(formatDuration(left));
    isForgeTick_ = left > 0;
    if (isForgeTick_) {
        countdown.show();
        // The finished view hides the countdown, so a hidden countdown means there is nothing left
        // to switch.
        showStartForgePanel();
    } else if (countdown.isVisible()) {
        showForgeFinishPanel();
    }
}

void StudioPanel::startMake() {
    if (manor_.forgeSecondsLeft() > 0) return runningScene().showMessageBox(MESSAGE_TIPS::MANOR_TIPS_ALREADY_FORGE);
    // 0 stands for no choice, as set whenever the list is rebuilt. A running make is reported
    // before a missing choice.
    if (curForgeTypeSel_ == 0) return runningScene().showMessageBox(MESSAGE_TIPS::MANOR_TIPS_SELECT_FORGE);
    manor_.forgeReq(curForgeTypeSel_);
}

// The product list does not come back here. It returns when drawContent next finds neither a forge
// id nor seconds left.
void StudioPanel::collectMake() {
    panel_.get("Panel_Forge").hide();
    panel_.get("Button_GetForgeItem").hide();
    manor_.forgeFinish();
}

}  // namespace game
