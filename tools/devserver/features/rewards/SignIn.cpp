/*
 * Gives a reward for signing in once a day, with a count that starts again each month. The reward
 * follows the number of sign-ins, not the date, so a missed day delays the rest instead of
 * skipping one.
 */
#include "db/TaskTables.h"
#include "devserver/Registry.h"
#include "devserver/state/rewards.pb.h"
#include "engine/base/Clock.h"
#include "proto/rewards.pb.h"

namespace devserver {

namespace {

// The stored count is not cleared at a month's end; it merely stops counting once the last sign-in
// lies in another month. The year is compared so that the same month a year later does not match.
int daysSignedThisMonth(Player& player) {
    const auto& signIn = player.state<state::SignIn>();
    const engine::LocalTime last = engine::localTime(signIn.last_time());
    const engine::LocalTime today = engine::localTime(player.now());
    return last.year == today.year && last.month == today.month ? signIn.days() : 0;
}

void sendInfo(Player& player, const cs::SigninReq&, cs::SigninRes& answer) {
    answer.set_lastsigntime(player.state<state::SignIn>().last_time());
    answer.set_day(daysSignedThisMonth(player));
}

void sign(Player& player, const cs::SigninReq& request, cs::SigninRes& answer) {
    auto& signIn = player.state<state::SignIn>();
    if (player.now() < nextMidnight(signIn.last_time())) refuse("今天已經簽到過了");
    const int signedDays = daysSignedThisMonth(player);
    // The client must name the count it saw, so a request based on an old state is refused.
    if (request.day() != signedDays) refuse(kBadRequestTip);
    // With two sign-ins so far, this reads the month's third row.
    const auto& slot = rowOf(db::signinDef, db::signinKey(engine::localTime(player.now()).month, signedDays + 1));

    db::Reward reward = slot.reward();
    reward.num = std::max(slot.countFor(player.base().viplvl()), 1);
    player.grant(reward);
    // Builds on the month's count rather than the stored one, which also starts a new month at 1.
    signIn.set_days(signedDays + 1);
    signIn.set_last_time(player.now());
    sendInfo(player, request, answer);
}

}  // namespace

void installSignIn(Registry& on) {
    on.operation(cs::CLT_SIGNIN_INFO, sendInfo);
    on.operation(cs::CLT_SIGNIN_DO, sign);
}

}  // namespace devserver
