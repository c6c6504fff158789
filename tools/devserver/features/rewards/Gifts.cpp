/*
 * Hands out one-time gifts for beaten bosses, diamond draws, a first payment and player levels.
 * Nothing is stored when a gift is earned: the condition is worked out from the player's progress
 * whenever the state is sent or a gift is claimed. What the state does keep is which gifts were
 * taken. The first three kinds share the gift centre's messages, and level gifts have their own.
 */
#include "db/EconomyTables.h"
#include "db/GiftTables.h"
#include "devserver/Registry.h"
#include "devserver/features/rewards/Claims.h"
#include "devserver/state/rewards.pb.h"
#include "proto/rewards.pb.h"
#include "proto/shop.pb.h"

namespace devserver {

namespace {

// Counts cards rather than purchases, as SevenDay.cpp divides the ten-draw tally by ten: three
// single draws and one ten-draw make 13.
int diamondDraws(Player& player) {
    return static_cast<int>(player.count(Deed::Recruit, cs::AwardReq::DIAMOND_ONE) +
                            player.count(Deed::Recruit, cs::AwardReq::DIAMOND_TEN));
}

// The claimed flag is tested first, since the payment count stays above zero after the gift is
// taken.
cs::ActivityRsp::FirstChargeState firstChargeState(Player& player) {
    if (player.state<state::Gifts>().first_charge()) return cs::ActivityRsp::ALREADYGET;
    return player.base().chongzhicount() > 0 ? cs::ActivityRsp::ACCEPTABLE : cs::ActivityRsp::CLOSE;
}

void sendGiftCentre(Player& player, const cs::ActivityReq&, cs::ActivityRsp& answer) {
    const auto& claimed = player.state<state::Gifts>();
    *answer.mutable_boss_kill_rewards_old() = claimed.boss_gifts();
    for (const db::BossKillRewardDef& gift : db::bossKillRewardDef) {
        // Lists gifts that are ready but not taken; the taken ones were copied above.
        if (player.hasPassed(gift.sectionid) && !contains(claimed.boss_gifts(), gift.id)) {
            answer.add_boss_kill_rewards_new(gift.id);
        }
    }
    answer.set_rmb_card_award_time(diamondDraws(player));
    *answer.mutable_rmb_card_award_time_rewards() = claimed.recruit_gifts();
    answer.set_first_charge_reward(firstChargeState(player));
}

void claimGift(Player& player, const cs::ActivityReq& request, cs::ActivityRsp&) {
    auto& claimed = player.state<state::Gifts>();
    if (request.activityid() == cs::ACTIVITY_FIRST_CHARGE) {
        // A single flag stands in for a list here, so claimOnce does not fit and its two refusals
        // are made by hand. This one comes first because a claimed gift is not ACCEPTABLE either
        // and would get the wrong tip.
        if (claimed.first_charge()) refuse(kAlreadyClaimedTip);
        if (firstChargeState(player) != cs::ActivityRsp::ACCEPTABLE) refuse(kNotEarnedTip);
        claimed.set_first_charge(true);
        player.grant(db::firstChargeRewards());
    } else if (request.activityid() == cs::ACTIVITY_BOSS_KILL) {
        const auto& gift = rowOrRefuse(db::bossKillRewardDef, request.rewardid());
        // The row's own id is stored, the same one that sendGiftCentre looks for.
        claimOnce(*claimed.mutable_boss_gifts(), gift.id, player.hasPassed(gift.sectionid));
        player.grant(gift.rewards);
    } else if (request.activityid() == cs::ACTIVITY_CARD_AWARD) {
        const auto& gift = rowOrRefuse(db::CardAwardTimeRewardDef, request.rewardid());
        claimOnce(*claimed.mutable_recruit_gifts(), gift.id, diamondDraws(player) >= gift.time);
        player.grant(gift.rewards);
    } else {
        refuse(kBadRequestTip);
    }
}

void sendLevelGifts(Player& player, const cs::LevelupRewardReq&, cs::LevelupRewardRsp& answer) {
    *answer.mutable_reward_ids() = player.state<state::Gifts>().level_gifts();
}

void acceptLevelGift(Player& player, const cs::LevelupRewardReq& request, cs::LevelupRewardRsp& answer) {
    const auto& gift = rowOrRefuse(db::levelupRewardDef, request.reward_id());
    claimOnce(*player.state<state::Gifts>().mutable_level_gifts(), gift.id, player.base().lvl() >= gift.level);
    player.grant(gift.rewards);
    // Sent after the claim, so the list already holds the new gift.
    sendLevelGifts(player, request, answer);
}

}  // namespace

void installGifts(Registry& on) {
    on.operation(cs::ACTIVITY_TYPE_QUERY, sendGiftCentre);
    on.operation(cs::ACTIVITY_TYPE_REWARD, claimGift);
    on.operation(cs::LevelupRewardReq::INFO, sendLevelGifts);
    on.operation(cs::LevelupRewardReq::ACCEPT, acceptLevelGift);
}

}  // namespace devserver
