#pragma once

#include "app/screens/manor/BuildingPanel.h"
#include "app/shell/widgets/TabGroup.h"

namespace game {

/// The command's panel, which raises the five formations.
class CommandPanel : public BuildingPanel {
public:
    CommandPanel(engine::Node& panel, Manor& manor);

    /// From 1; 0 until the player has chosen one.
    int lineUpSel() const { return formations_.current() + 1; }

private:
    void drawContent() override;
    void updateLineUpResource();
    void promote();

    TabGroup formations_;
};

}  // namespace game
