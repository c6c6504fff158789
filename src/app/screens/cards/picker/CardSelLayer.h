#pragma once

#include <functional>
#include <optional>

#include "app/screens/cards/picker/CardGrid.h"
#include "app/shell/guide/GuideManager.h"

namespace game {

/// The picker of a card for a team slot, and the base of all card pickers: it lists the cards on its grid, hands its
/// owner one result and closes. It sends nothing. For a team slot it offers the leave cell, marks the members and bars
/// the cards that the same-group rule keeps out, and runs the tutorial's steps.
class CardSelLayer : public CardGrid {
public:
    struct Result {
        Wid teamWid;  ///< the card that is in the slot, or 0
        Wid pkgWid;   ///< the card chosen, or 0 for the leave cell
    };
    using CallBack = std::function<void(const Result&)>;

    /// `wid` is the card in the edited slot, 0 when that is empty. `ownerStep` is the owner's widget that the
    /// tutorial lights after the pick: here the next slot to fill.
    CardSelLayer(Wid wid, CallBack callBack, std::optional<int> teamIndex, GuideEntry ownerStep = {});

protected:
    /// For a picker that edits no slot and has a result of its own, or none.
    explicit CardSelLayer(GuideEntry ownerStep = {}) : CardSelLayer(0, {}, {}, std::move(ownerStep)) {}

    /// Starts the tutorial's step for a team slot; nothing in a picker without a team.
    void onEntered() override;
    bool hasLeaveCell() const override { return teamIndex_.has_value(); }
    void onLeaveCellTapped() override { cardSelResponse(0); }
    void decorate(CardLayer& tile) override;
    void setCardTouchFunc(CardLayer& tile) override;

    const GuideEntry& ownerStep() const { return ownerStep_; }

    /// Gives the result with that card and closes.
    void cardSelResponse(Wid pkgWid);
    /// Runs `report`, unless the picker has closed already, and closes it.
    void closeWith(const engine::Callback& report);
    /// The tutorial's entry that lights a tile and picks its card.
    GuideEntry pickEntry(CardLayer& tile);
    /// With no card to light the player would be locked in; at home the tutorial repairs itself.
    void abandonGuide();

private:
    /// Whether the same-group rule bars the card from the edited team.
    bool isCardAlreadyOnTeam(const PlayerCard& card) const;
    void guideSelOneCard(int step, CardLayer* tile, GuideEntry next);

    CallBack callBack_;
    std::optional<int> teamIndex_;
    GuideEntry ownerStep_;
    bool isClosed_ = false;
};

}  // namespace game
