#pragma once

#include "app/screens/manor/BuildingPanel.h"

namespace game {

/// The castle's panel, which levies gold, or the stope's, which collects crystal.
class YieldPanel : public BuildingPanel {
public:
    YieldPanel(engine::Node& panel, Manor& manor, Manor::Type building);

private:
    bool isCastle() const { return building() == Manor::Type::CASTLE; }
    void drawContent() override;
    void drawYields(const BuildingInfo& info, int freeLeft, int freeTotal, int64_t yield, int64_t nextYield);
    void onCollect();
    void collect();
};

}  // namespace game
