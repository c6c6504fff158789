/*
 * Gives the client the server's time and the full role detail, and looks after tili, which regrows
 * with time or is refilled on request. regenerateTili runs on ticks and after requests, and keeps
 * in tili_since the moment from which time is still to be credited. refillTili gives tili free at
 * intervals, or sells it for gold or diamonds at prices that depend on the purchases counted in
 * the day info.
 */
#include "db/EconomyTables.h"
#include "devserver/Registry.h"
#include "devserver/RoleDetail.h"
#include "devserver/Session.h"
#include "devserver/state/hub.pb.h"

namespace devserver {

namespace {

constexpr int64_t kSecondsPerTili = 3 * kMinute;
constexpr int kFreeTili = 120;
constexpr int64_t kFreeTiliInterval = 4 * kHour;

/// Keys of `commDictDef`.
enum TiliConstant { kGoldPrice = 2, kTiliForGold, kDiamondPrice, kTiliForDiamonds, kDiamondPriceStep };

void heartbeat(Player& player, const cs::CsHeartReq&, cs::CsHeartRes& answer) {
    answer.set_svrtime(player.now());
}

void sendRoleDetail(Player& player, const cs::DetailInfoReq&, cs::DetailInfoRes& answer) {
    answer = roleDetail(player.account());
    player.session().toldBags(answer.card(), answer.arm());
}

void regenerateTili(Player& player) {
    auto& hub = player.state<state::Hub>();
    const int64_t missing = rowOf(db::rolelvlDef, player.base().lvl()).maxTili - player.base().tili();
    // Nothing is missing, so the mark goes, and the next spending starts a fresh interval.
    if (missing <= 0) return hub.clear_tili_since();
    if (!hub.has_tili_since()) return hub.set_tili_since(player.now());

    // Held at 0 or above in case the clock went back, and at no more than what is missing.
    const int64_t points = std::clamp<int64_t>((player.now() - hub.tili_since()) / kSecondsPerTili, 0, missing);
    player.earnTili(static_cast<int>(points));
    // Moves on by whole points only: 400 seconds give 2 points, use up 360 and leave 40 for the
    // next.
    hub.set_tili_since(hub.tili_since() + points * kSecondsPerTili);
    if (points == missing) hub.clear_tili_since();
}

void refillTili(Player& player, const cs::TiliActionReq& request, cs::TiliActionRes&) {
    cs::DayInfo& today = *player.base().mutable_dayinfo();
    switch (request.type()) {
        case cs::TiliActionReq::FREE:
            if (player.now() < player.base().nextfreeaddtilitime()) refuse("還沒到領取時間");
            // Counted from the claim and not from when it fell due, so late claims do not pile up.
            player.base().set_nextfreeaddtilitime(player.now() + kFreeTiliInterval);
            return player.earnTili(kFreeTili);
        case cs::TiliActionReq::MONEY:
            player.pay(kGold, doubled(db::constant(kGoldPrice), today.addtilimoneycount()));
            today.set_addtilimoneycount(today.addtilimoneycount() + 1);
            return player.earnTili(db::constant(kTiliForGold));
        case cs::TiliActionReq::DIAMOND:
            // Rises by one step a purchase: the third one costs the base price plus two steps.
            player.pay(kDiamond,
                       db::constant(kDiamondPrice) + db::constant(kDiamondPriceStep) * today.addtilirmbcount());
            today.set_addtilirmbcount(today.addtilirmbcount() + 1);
            return player.earnTili(db::constant(kTiliForDiamonds));
        default: refuse(kBadRequestTip);
    }
}

}  // namespace

void installHub(Registry& on) {
    on.request(heartbeat);
    on.request(sendRoleDetail);
    on.request(refillTili);
    on.hooks.tick.push_back(regenerateTili);
    // Starts the count with the request that spends the first point, even if the client leaves at once.
    on.hooks.afterwards.push_back(regenerateTili);
}

}  // namespace devserver
