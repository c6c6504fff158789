/*
 * Shows the bag's arms in a table, filtered by type, and returns the tapped one to the owner. The
 * table's rows are filled from arms_, the list taken by showArms, which runs once on construction
 * and again for each choice in the filter panel. A pick calls the owner and then pops the view;
 * the back button pops it without a call.
 */
#include "app/screens/equipment/ArmSelView.h"

#include "app/data/Model.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/equipment/ArmLayer.h"
#include "app/screens/hub/MainMenuLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "app/shell/widgets/ChoicePanel.h"
#include "config/Assets.h"
#include "config/Message.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

namespace game {

using namespace engine;

namespace {

constexpr int kBackgroundZ = -1;
constexpr int kFilterZ = 50;
constexpr int kToolBarZ = 100;
constexpr float kRowX = 17;

constexpr int kAllArms = 4;
constexpr ChoicePanel::Widgets kFilterPanel{"Json/GameBaseLayer/FilterArmLayer.json", "Filter_Center", "Type", 5};

ArmManager& bag() {
    return mainPlayer().getArmManager();
}

}  // namespace

ArmSelView::ArmSelView(CallBack callback) : callback_(std::move(callback)) {
    addAt<Sprite>(kBackgroundZ, "bg/mapbg.png").setPosition(screenCenter());
    add<Layout>("Json/GameBaseLayer/ArmSelLayer.json");
    label("LimitCountLabel").setText(formatText("%d/%d", bag().getArmCount(), bag().getMaxSlot()));

    // Rows read arms_ by index when they are filled, so arms_ and the table's row count must
    // change together, as showArms does.
    tableView_ = &get<TableView>("ArmTable").onFillCell([this](Node& cell, int row) {
        ArmLayer& line = cell.add<ArmLayer>(arms_[row]);
        line.setX(kRowX);
        line.setEquipCallFunc([this](Wid armWid) { pick(armWid); });
    });
    // Needs tableView_, so it must come after the table has been looked up.
    showArms(kAllArms);

    Node& filterPanel = addAt<ChoicePanel>(kFilterZ, kFilterPanel, [this](int filter) { showArms(filter); });
    onButton(get("ShowTypeBtn"), [&filterPanel] { filterPanel.show(); });
    onButton(get("BackBtn"), [] { app().popView(); }, {.sound = SOUNDS_FX::RETURNBTN});
}

void ArmSelView::onEnter() {
    // The view can be entered more than once; the tool bar of the last entry goes first, so they
    // do not pile up.
    if (uiToolBar_) uiToolBar_->removeFromParent();
    uiToolBar_ = &addAt<MainMenuLayer>(kToolBarZ);
    layerManager().setState(HubState::CLEAR);
}

void ArmSelView::showArms(int filter) {
    // Sorting the bag first gives both the full and the filtered list the same order.
    bag().sortByArmTypeUp();
    arms_ = filter == kAllArms ? bag().getArmList() : bag().getArmListByType(static_cast<ArmType>(filter));
    tableView_->reloadData(static_cast<int>(arms_.size()));
    tableView_->scrollToStart();
    // The names are shifted by one against the filter: type 0 reads entry 1, and kAllArms reads
    // entry 5.
    label("ArmTypeLabel").setText(MESSAGE_ARMTYPE[filter + 1]);
    get("EmptyHint").setVisible(arms_.empty());
}

void ArmSelView::pick(Wid armWid) {
    // Taking the callback out before the call lets a second tap end at the check below, so it
    // neither reports again nor pops another view.
    const CallBack callback = std::exchange(callback_, {});
    if (!callback) return;
    callback(armWid);
    app().popView();
}

}  // namespace game
