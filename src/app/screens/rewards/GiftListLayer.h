#pragma once

#include <span>
#include <vector>

#include "app/screens/rewards/RewardWidgets.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/ListView.h"

namespace game {

class MessageBoxLayer;
struct GiftInfoChange;

/// A tab of the gift centre that lists gifts, each with five reward slots and a claim button.
class GiftListLayer : public engine::Layer {
protected:
    struct Gift {
        int id;
        int goal;  ///< the section, level or count that earns it
        std::span<const db::Reward> rewards;
    };
    struct Look {
        std::string_view layout;
        std::string_view rowLayout;
        float armScale;
    };

    GiftListLayer(const Look& look, std::vector<Gift> gifts);

    template <class Row>
    static std::vector<Gift> giftsOf(const auto& table, int Row::*goal) {
        std::vector<Gift> gifts;
        for (const Row& row : table) gifts.push_back({row.id, row.*goal, row.rewards});
        return gifts;
    }

    virtual ClaimState stateOf(const Gift& gift) const = 0;
    /// Draws what the row asks of the player.
    virtual void drawGoal(engine::Node& row, const Gift& gift) = 0;
    virtual void claim(int giftId) = 0;

    /// Redraws the rows from the first, one a frame, so that a long list does not stall the screen.
    void updateGiftBarInfo();
    /// A goal that is a number to reach, and how far the player is until she has claimed the gift.
    void drawProgress(engine::Node& row, const Gift& gift, int reached) const;
    /// Redraws after the gift centre's query, and confirms its claim.
    void onGiftRes(const GiftInfoChange& change);
    void confirmClaim();
    engine::ListView& list() { return list_; }

private:
    void updateGiftItem(int index);
    void updateGiftIcon(const Gift& gift, engine::Node& row);
    static void showDetail(engine::Node& slot, const db::Reward& reward);
    static void showArmAttrLayer(engine::Node& slot, int armId);
    static void showMoneyTips(int moneyType, int count);

    std::vector<Gift> gifts_;
    float armScale_;
    engine::ListView& list_;
    MessageBoxLayer& toast_;
    int nextRow_ = 0;
    engine::Ticket redrawing_;
};

}  // namespace game
