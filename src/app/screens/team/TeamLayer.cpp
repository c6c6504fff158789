/*
 * Switches the team screen between its two editors and opens the card list as a popup. Each check
 * box's tag names its tab, and a change runs through editTypeCheckBoxSelected to the method for
 * that tab. An editor is created on the first visit and kept, so later switches only change which
 * panel is visible. The cards slide in after the layout's own entering animation.
 */
#include "app/screens/team/TeamLayer.h"

#include "app/screens/cards/picker/CardAttrLayer.h"
#include "app/screens/equipment/ArmEditLayer.h"
#include "app/screens/team/TeamEditLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "engine/ui/CheckBox.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kTabNames[] = {"CheckBox_Team", "CheckBox_Arm", "CheckBox_Detail"};
constexpr int kDetailZ = 21;

}  // namespace

TeamLayer::TeamLayer() : AnimatedLayer("Json/GameBaseLayer/TeamLayer.json", HubState::TEAM) {
    for (const std::string_view name : kTabNames) {
        CheckBox& box = get<CheckBox>(name);
        box.onChange([this, tab = static_cast<TeamTab>(box.tag())](bool) {
            app().playSound(SOUNDS_FX::NORMALBTN);
            editTypeCheckBoxSelected(tab);
        });
    }
    // Opening the first tab here also creates the team editor, which onEnterActionEnded uses
    // without a null check.
    editTypeCheckBoxSelected(TeamTab::TEAM);
}

// Only the first entry plays the animation. On later ones onEnterActionEnded isn't reached either,
// so the cards don't slide in again.
void TeamLayer::onEnterAction() {
    // The return from the arm picker enters the layer again.
    if (!std::exchange(hasComeIn_, true)) AnimatedLayer::onEnterAction();
}

void TeamLayer::onEnterActionEnded() {
    teamEditLayer_->playCardMoveInAction();
    // The arm editor exists by now only if its tab was opened while the animation was still
    // running.
    if (armEditLayer_) armEditLayer_->playCardMoveInAction();
}

void TeamLayer::editTypeCheckBoxSelected(TeamTab tab) {
    switch (tab) {
        case TeamTab::TEAM: return showTeamEdit();
        case TeamTab::EQUIP: return showArmEdit();
        case TeamTab::DETAIL: return showDetail();
    }
}

void TeamLayer::selectTab(TeamTab tab) {
    lastClick_ = tab;
    for (const std::string_view name : kTabNames) {
        CheckBox& box = get<CheckBox>(name);
        // Sets every box, not just the tapped one, so exactly the box of this tab ends up ticked.
        box.setSelected(static_cast<TeamTab>(box.tag()) == tab);
    }
    get("Panel_TeamEdit").setVisible(tab == TeamTab::TEAM);
    get("Panel_ArmEdit").setVisible(tab == TeamTab::EQUIP);
}

void TeamLayer::showTeamEdit() {
    selectTab(TeamTab::TEAM);
    if (!teamEditLayer_) teamEditLayer_ = &get("Panel_TeamEdit").add<TeamEditLayer>();
}

void TeamLayer::showArmEdit() {
    selectTab(TeamTab::EQUIP);
    if (armEditLayer_) return;
    armEditLayer_ = &get("Panel_ArmEdit").add<ArmEditLayer>();
    armEditLayer_->playCardMoveInAction();
}

void TeamLayer::showDetail() {
    // The detail tab has no panel. lastClick_ only ever holds TEAM or EQUIP, so selecting it again
    // takes the tick off the detail box and keeps the editor behind the popup.
    selectTab(lastClick_);
    runningScene().addPopup<CardAttrLayer>(kDetailZ);
}

}  // namespace game
