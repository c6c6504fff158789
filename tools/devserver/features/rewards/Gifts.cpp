#include "app/data/db/GiftTables.h"
#include "devserver/Registry.h"
#include "devserver/state/rewards.pb.h"
#include "proto/rewards.pb.h"
#include "proto/shop.pb.h"

namespace devserver {

namespace {

int diamondDraws(Player& player) {
    return static_cast<int>(player.count(Deed::Recruit, cs::AwardReq::DIAMOND_ONE) +
                            player.count(Deed::Recruit, cs::AwardReq::DIAMOND_TEN));
}

cs::ActivityRsp::FirstChargeState firstChargeState(Player& player) {
    if (player.state<state::Gifts>().first_charge()) return cs::ActivityRsp::ALREADYGET;
    return player.base().chongzhicount() > 0 ? cs::ActivityRsp::ACCEPTABLE : cs::ActivityRsp::CLOSE;
}

void sendGiftCentre(Player& player, const cs::ActivityReq&, cs::ActivityRsp& answer) {
    const auto& claimed = player.state<state::Gifts>();
    *answer.mutable_boss_kill_rewards_old() = claimed.boss_gifts();
    for (const db::BossKillRewardDef& gift : db::bossKillRewardDef) {
        if (player.hasPassed(gift.sectionid) && !contains(claimed.boss_gifts(), gift.id)) {
            answer.add_boss_kill_rewards_new(gift.id);
        }
    }
    answer.set_rmb_card_award_time(diamondDraws(player));
    *answer.mutable_rmb_card_award_time_rewards() = claimed.recruit_gifts();
    answer.set_first_charge_reward(firstChargeState(player));
}

void sendLevelGifts(Player& player, const cs::LevelupRewardReq&, cs::LevelupRewardRsp& answer) {
    *answer.mutable_reward_ids() = player.state<state::Gifts>().level_gifts();
}

}  // namespace

void installGifts(Registry& on) {
    on.operation(cs::ACTIVITY_TYPE_QUERY, sendGiftCentre);
    on.operation(cs::LevelupRewardReq::INFO, sendLevelGifts);
}

}  // namespace devserver
