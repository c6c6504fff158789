#include "devserver/Registry.h"
#include "devserver/state/rewards.pb.h"
#include "engine/base/Clock.h"
#include "proto/rewards.pb.h"

namespace devserver {

namespace {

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

}  // namespace

void installSignIn(Registry& on) {
    on.operation(cs::CLT_SIGNIN_INFO, sendInfo);
}

}  // namespace devserver
