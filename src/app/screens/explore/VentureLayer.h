#pragma once

#include <vector>

#include "app/data/explore/ExploreManager.h"
#include "app/shell/widgets/TabGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ShownRow.h"

namespace game {

/// The venture teams, and the panel on which a free one is sent out.
class VentureLayer : public Layout {
public:
    VentureLayer();

protected:
    void onEnter() override;

private:
    struct Journey {
        Label* surplusTime;
        int64_t secondsLeft;
    };

    void backToVentureMain();
    void getVentureAward(const ExploreAward& award);
    void setVentureLayerNum();
    void setTeamInfo();
    Node& placeRow(int team, std::string_view layoutPath);
    void drawTeam(int team, const VentureTeam& record);
    void showVentureAward(Node& detail, const ShownRow& awards, const VentureTeam& record);
    void updateTime();
    void showCreateTeamPanel(int team);
    void setSchemeConsume();
    void showList(bool list);

    ExploreManager& explore_;
    Node& list_;
    Node& create_;
    TabGroup schemes_;
    TabGroup durations_;
    ShownRow awards_;
    int teamIdx_ = 0;
    std::vector<Journey> going_;
};

}  // namespace game
