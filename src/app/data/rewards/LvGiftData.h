#pragma once

#include "app/data/IdList.h"
#include "app/data/Model.h"
#include "db/GiftTables.h"

namespace game {

/// Which level-up gifts the player has accepted.
class LvGiftData : public engine::EventSource {
public:
    /// Every successful answer: true for that of an acceptance.
    static constexpr engine::Event<bool> LVGIFTDATA{"LVGIFTDATA"};

    LvGiftData(Net& net, LoadingProgress& progress, const PlayerRecord& record);

    static const db::Table<db::LevelupRewardDef>& getLvUpGiftDef() { return db::levelupRewardDef; }
    bool isGiftAlreadyAccept(int giftId) const { return acceptGiftIds_.contains(giftId); }
    /// The player has its level and has not accepted it.
    bool isGiftAcceptable(const db::LevelupRewardDef& gift) const;
    bool isLvUpGiftAcceptable() const;

    void reqGiftInfo();
    void reqAcceptGift(int giftId);

private:
    void send(int op, int giftId);
    void onLvGiftRes(const cs::LevelupRewardRsp& answer);

    Net& net_;
    LoadingProgress& progress_;
    const PlayerRecord& record_;
    IdList acceptGiftIds_;
    engine::Subscription answers_;
};

}  // namespace game
