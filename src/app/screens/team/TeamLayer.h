#pragma once

#include "app/shell/AnimatedLayer.h"

namespace game {

class ArmEditLayer;
class TeamEditLayer;

/// The hub's team screen: the lineup editor, the equipment tab, and a third tab that opens the list of all cards.
class TeamLayer : public AnimatedLayer {
public:
    TeamLayer();

protected:
    void onEnterAction() override;
    void onEnterActionEnded() override;

private:
    /// The tags of the check boxes.
    enum class TeamTab { TEAM = 1001, EQUIP, DETAIL };

    void editTypeCheckBoxSelected(TeamTab tab);
    void selectTab(TeamTab tab);
    void showTeamEdit();
    void showArmEdit();
    void showDetail();

    TeamEditLayer* teamEditLayer_ = nullptr;
    ArmEditLayer* armEditLayer_ = nullptr;
    TeamTab lastClick_ = TeamTab::TEAM;
    bool hasComeIn_ = false;
};

}  // namespace game
