/*
 * A layer with two panels that draws its teams from the manager's records and itself keeps only
 * the form's choices and the countdowns under way.
 */
#pragma once

#include <vector>

#include "app/data/explore/ExploreManager.h"
#include "app/shell/widgets/TabGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ShownRow.h"

namespace game {

/// The venture teams, and the panel on which a free one is sent out.
class VentureLayer : public engine::Layout {
public:
    VentureLayer();

protected:
    void onEnter() override;

private:
    struct Journey {
        // Not owned: it lives in a row of the list, so the entry must go before that row does.
        engine::Label* surplusTime;
        int64_t secondsLeft;
    };

    void backToVentureMain();
    void getVentureAward(const ExploreAward& award);
    void setVentureLayerNum();
    void setTeamInfo();
    engine::Node& placeRow(int team, std::string_view layoutPath);
    void drawTeam(int team, const VentureTeam& record);
    void showVentureAward(engine::Node& detail, const engine::ShownRow& awards, const VentureTeam& record);
    void updateTime();
    void showCreateTeamPanel(int team);
    void setSchemeConsume();
    void showList(bool list);

    ExploreManager& explore_;
    engine::Node& list_;
    // Must stay declared ahead of the tab groups and awards_, which are built from it in
    // declaration order.
    engine::Node& create_;
    TabGroup schemes_;
    TabGroup durations_;
    engine::ShownRow awards_;
    // Counts from 0; set when the form opens and read when the team is sent.
    int teamIdx_ = 0;
    std::vector<Journey> going_;
};

}  // namespace game
