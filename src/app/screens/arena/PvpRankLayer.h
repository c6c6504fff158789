#pragma once

#include <optional>

#include "app/data/arena/PvpRecords.h"
#include "app/screens/arena/PvpListPanel.h"
#include "engine/scene/Node.h"

namespace game {

/// The top of the ladder. A tap on a row shows that player's team.
class PvpRankLayer : public PvpListPanel {
public:
    PvpRankLayer();

private:
    void onEnter() override;
    void requestData() override;

    void fillRows();
    void fillRow(engine::Node& row, const RankEntry& entry);
    void showDetail(const std::vector<ViewedCard>& cards);

    /// Whose team was last asked for.
    std::optional<RankEntry> curDetail_;
};

}  // namespace game
