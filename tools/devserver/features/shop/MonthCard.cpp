#include "devserver/Registry.h"
#include "devserver/state/shop.pb.h"

namespace devserver {

namespace {

void sendInfo(Player& player, const cs::MonthCardReq&, cs::MonthCardRes& answer) {
    *answer.mutable_info() = player.state<state::Shop>().month_card();
}

}  // namespace

void installMonthCard(Registry& on) {
    on.operation(cs::MonthCardReq::INFO, sendInfo);
}

}  // namespace devserver
