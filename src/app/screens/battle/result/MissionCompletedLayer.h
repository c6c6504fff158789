#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "app/data/battle/ResultInfo.h"
#include "app/data/cards/PlayerCard.h"
#include "app/shell/widgets/Buttons.h"
#include "engine/ui/Layout.h"

namespace game {

class MemberTile;
class NewCardLayer;

/// What a campaign fight brought. Taps skip its counting, reveal a drop, and leave the battle.
class MissionCompletedLayer : public engine::Layout {
public:
    explicit MissionCompletedLayer(ResultInfo resultInfo);

private:
    void enterPortrait(const CardList& team);
    void enterValue(std::string_view panel, double delay, std::string_view labelName, int64_t value);
    /// Gives the sum of their delays.
    double enterRows(size_t cards);
    void fillTiles(const CardList& team);
    void updateDataImmediately();

    void onScreenTap();
    void revealDrop();
    void addSkipButton();
    void exitBattleView();

    ResultInfo resultInfo_;
    std::vector<engine::Node*> rows_;
    std::vector<MemberTile*> tiles_;
    /// The figures counting up, each until it shows its value.
    std::list<engine::Ticket> counts_;
    bool bTouchJump_ = false;  ///< a tap leaves, instead of skipping
    bool skipped_ = false;
    engine::Weak<NewCardLayer> newCard_;
    TapThrottle taps_;
};

}  // namespace game
