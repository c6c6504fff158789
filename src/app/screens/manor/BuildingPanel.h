#pragma once

#include <string_view>

#include "app/data/manor/Manor.h"
#include "engine/scene/Node.h"

namespace game {

/// Binds one of the manor layout's four panels, and the upgrade block that they all have.
class BuildingPanel {
public:
    BuildingPanel(engine::Node& panel, Manor& manor, Manor::Type building);
    BuildingPanel(const BuildingPanel&) = delete;
    BuildingPanel& operator=(const BuildingPanel&) = delete;
    virtual ~BuildingPanel() = default;

    /// Shows the panel and fills it from the model.
    void open();
    void close() { panel_.hide(); }
    bool isOpen() const { return panel_.isVisible(); }
    Manor::Type building() const { return building_; }

    /// Follows the upgrade's countdown, open or not. True in the frame in which one that was seen running ends.
    bool tickUpgrade();

protected:
    virtual void drawContent() = 0;

    /// A button that does nothing until the server has listed this building.
    void onAction(std::string_view button, engine::Callback action);
    /// Fills the widgets named by a prefix and the slot's number.
    void showCosts(const CostList& costs, int slots, std::string_view iconPrefix, std::string_view amountPrefix);

    engine::Node& panel_;
    Manor& manor_;

private:
    void upgrade();
    void offerSkip();

    Manor::Type building_;
    engine::Node& countdown_;
    engine::Node& skipButton_;
    bool isBuildTick_ = false;
};

std::string manorMoneyIcon(int moneyId);

}  // namespace game
