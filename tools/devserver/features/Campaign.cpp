#include "devserver/Registry.h"
#include "proto/campaign.pb.h"

namespace devserver {

namespace {

cs::PloySectionInfoRes elitePassList(Player& player) {
    cs::PloySectionInfoRes list;
    list.set_succ(0);
    for (const int sectionId : player.account().elite_passed()) list.add_one()->set_id(sectionId);
    return list;
}

void sendElitePassList(Player& player, const cs::PloySectionInfoReq&) {
    player.answer(elitePassList(player));
}

}  // namespace

void installCampaign(Registry& on) {
    on.request(sendElitePassList);
    // The section screen draws before its own request is answered.
    on.hooks.login.push_back([](Player& player) { player.send(elitePassList(player)); });
}

}  // namespace devserver
