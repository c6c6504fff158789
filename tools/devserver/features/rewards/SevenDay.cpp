/*
 * Runs the activity for new accounts, with tasks to claim and offers to buy that open day by day.
 * Days are counted from the account's creation, and claims and purchases end after day 9, though
 * the state can still be queried. Task progress is not stored: valueOf reads it from the player's
 * records, and infoOf turns it into a state that both the listing and claimTask use.
 */
#include "db/CampaignTables.h"
#include "db/TaskTables.h"
#include "devserver/Registry.h"
#include "devserver/features/rewards/Claims.h"
#include "devserver/state/rewards.pb.h"
#include "proto/rewards.pb.h"
#include "proto/shop.pb.h"

namespace devserver {

namespace {

using enum db::RegTaskKind;

constexpr int kGoldQuality = 4;
constexpr int kTopQuality = 6;
constexpr int kFineArmStar = 4;
constexpr int kTopArmStar = 5;
constexpr int kCardsOfTenDraw = 10;
constexpr int kLastDay = 9;

/// An hour early, because the client counts the first hour as day 0.
int64_t startTime(Player& player) {
    return player.account().created_at() - kHour;
}

// Counts full 24-hour spans from creation, not calendar days, and starts at 1: after 30 hours it
// is 30 / 24 + 1 = 2.
int64_t currentDay(Player& player) {
    return (player.now() - player.account().created_at()) / kDay + 1;
}

// Both ends are included.
int64_t countBetween(Player& player, Deed deed, int firstSubject, int lastSubject) {
    int64_t count = 0;
    for (int subject = firstSubject; subject <= lastSubject; ++subject) count += player.count(deed, subject);
    return count;
}

// The highest sum of card levels in one campaign team, so levels from different teams do not add
// up.
int bestTeamLevel(Player& player) {
    int best = 0;
    for (int team = 0; team < kCampaignTeams; ++team) {
        int sum = 0;
        for (const cs::CardRecord* card : player.teamCards(team)) sum += card->lvl();
        best = std::max(best, sum);
    }
    return best;
}

int lastSectionPassed(Player& player) {
    int last = 0;
    for (const db::SectionDef& section : db::sectionDef) {
        // Sections beyond the frontier are left out. The last match in table order wins, so the
        // result relies on the table's order.
        if (section.id <= player.account().frontier().currsectionid() && player.hasPassed(section.id))
            last = section.id;
    }
    return last;
}

int64_t valueOf(Player& player, const db::RegTaskDef& task) {
    switch (task.type) {
        // Yields the needed number itself from the task's day on, which makes the task count as
        // reached.
        case FREE: return currentDay(player) >= task.day ? task.needNum : 0;
        case PLAYERLV: return player.base().lvl();
        case TEAMLV: return bestTeamLevel(player);
        case PAY: return player.base().chongzhicount();
        // The tally counts cards, so 20 cards are two ten-draws.
        case TEN_RECRUIT_COUNT: return player.count(Deed::Recruit, cs::AwardReq::DIAMOND_TEN) / kCardsOfTenDraw;
        case LEVEL: return lastSectionPassed(player);
        // Forge deeds are looked up by star here, and breakthroughs below by card quality.
        case FORGE_ARM_MORETHAN_4: return countBetween(player, Deed::Forge, kFineArmStar, kTopArmStar);
        case PVP_RANK: return player.account().arena_rank();
        case EXPLORE: return player.count(Deed::Explore);
        case STUNT_COUNT: return player.count(Deed::LearnStunt);
        case GOLD_CARD_BREAK_COUNT: return countBetween(player, Deed::Breakthrough, kGoldQuality, kTopQuality);
        default: return 0;
    }
}

cs::RegTaskInfo infoOf(Player& player, const db::RegTaskDef& task) {
    const int64_t value = valueOf(player, task);
    // A rank is better the lower it is, so the comparison turns round: with a needNum of 100, rank
    // 40 passes and 150 does not. A rank of 0 does not pass.
    const bool reached = task.type == PVP_RANK ? value > 0 && value <= task.needNum : value >= task.needNum;
    cs::RegTaskInfo info;
    info.set_id(task.id);
    info.set_value(static_cast<int>(value));
    if (contains(player.state<state::SevenDay>().claimed(), task.id)) {
        info.set_state(cs::RegTaskInfo::CLAIMED);
    } else {
        // A goal reached ahead of its day stays RUNNING until that day comes.
        info.set_state(reached && task.day <= currentDay(player) ? cs::RegTaskInfo::FINISHED
                                                                 : cs::RegTaskInfo::RUNNING);
    }
    return info;
}

void sendActivity(Player& player, const cs::RegTaskReq&, cs::RegTaskRsp& answer) {
    answer.set_day(startTime(player));
    for (const db::RegTaskDef& task : db::regTaskDef) *answer.add_infos() = infoOf(player, task);
    *answer.mutable_bought() = player.state<state::SevenDay>().bought();
}

void refuseWhenOver(Player& player) {
    if (currentDay(player) > kLastDay) refuse("活動已經結束");
}

void claimTask(Player& player, const cs::RegTaskReq& request, cs::RegTaskRsp& answer) {
    refuseWhenOver(player);
    const auto& task = rowOrRefuse(db::regTaskDef, request.taskid());
    // For a task already claimed infoOf gives CLAIMED, but claimOnce tests its list first, so the
    // player gets the tip for a repeated claim.
    claimOnce(*player.state<state::SevenDay>().mutable_claimed(), task.id,
              infoOf(player, task).state() == cs::RegTaskInfo::FINISHED);
    player.grant(task.rewards);
    sendActivity(player, request, answer);
}

void buyOffer(Player& player, const cs::RegTaskReq& request, cs::RegTaskRsp& answer) {
    refuseWhenOver(player);
    const auto& offer = rowOrRefuse(db::regTaskShopDef, request.shopid());
    auto& activity = player.state<state::SevenDay>();
    // Offers of earlier days stay on sale until the activity ends.
    if (offer.day > currentDay(player)) refuse("這件商品尚未開賣");
    if (contains(activity.bought(), offer.id)) refuse(kAlreadyBoughtTip);
    player.pay(kDiamond, offer.diamond);
    player.grant(offer.reward());
    activity.add_bought(offer.id);
    sendActivity(player, request, answer);
}

}  // namespace

void installSevenDay(Registry& on) {
    on.operation(cs::REG_TASK_QUERY, sendActivity);
    on.operation(cs::REG_TASK_REWARD, claimTask);
    on.operation(cs::REG_TASK_SHOP, buyOffer);
}

}  // namespace devserver
