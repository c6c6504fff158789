#pragma once

#include <map>

#include "app/screens/manor/BuildingPanel.h"
#include "engine/ui/CheckBox.h"

namespace game {

/// The studio's panel: choose a product, wait for the make, collect it.
class StudioPanel : public BuildingPanel {
public:
    StudioPanel(engine::Node& panel, Manor& manor);

    /// Follows the make's countdown, open or not.
    void tickMake();
    /// Shows what is being made.
    void updateForgeInfo();

private:
    void drawContent() override;
    void updateStudioListView();
    void setStudioItemSelected(int productId);
    void updateStudioCostInfo(const db::BuildingForgeDef& product);
    void showSelectForgePanel();
    void showStartForgePanel();
    void showForgeFinishPanel();
    void showMake(bool finished);
    void startMake();
    void collectMake();

    int curForgeTypeSel_ = 0;
    std::map<int, engine::CheckBox*> forgeItemCheckBox_;
    bool isForgeTick_ = false;
};

}  // namespace game
