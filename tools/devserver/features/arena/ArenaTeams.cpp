/*
 * Edits the arena's defence and attack teams, which are kept apart from the campaign teams, and
 * reports the cards in them as held. Both requests share one routine and differ in the record they
 * change and the answer they send. Two card ids steer it, the member to leave and the card to come
 * in, and either may be zero.
 */
#include "devserver/CardRules.h"
#include "devserver/Registry.h"
#include "devserver/state/arena.pb.h"

namespace devserver {

namespace {

bool holdsCard(Player& player, int64_t wid) {
    const auto& arena = player.state<state::Arena>();
    return std::ranges::count(arena.defence().teamcards(), wid, &cs::TeamCard::wid) > 0 ||
           std::ranges::count(arena.attack().teamcards(), wid, &cs::TeamCard::wid) > 0;
}

void edit(Player& player, cs::TeamRecord& team, const cs::JjcChgReq& change) {
    auto& members = *team.mutable_teamcards();
    const auto leaving = std::ranges::find(members, change.jjccardwid(), &cs::TeamCard::wid);
    if (leaving == members.end() && change.jjccardwid() != 0) refuse("這張卡片不在隊伍中");
    // Without a card to come in, the request only removes, and with both ids zero it changes
    // nothing. An arena team may become empty this way.
    if (change.pkgcardwid() == 0) {
        if (leaving != members.end()) members.erase(leaving);
        return;
    }

    const cs::CardRecord& card = player.card(change.pkgcardwid());
    const auto groupOfMember = [&](const cs::TeamCard& member) { return groupOf(player.card(member.wid())); };
    const auto namesake = std::ranges::find(members, groupOf(card), groupOfMember);
    // A member of the incoming card's group is no obstacle if it is the one leaving. If it is the
    // incoming card itself, the two trade places: in A, B, C, with A out and C in, the result is
    // C, B, A.
    if (namesake != members.end() && namesake != leaving) {
        if (leaving == members.end() || namesake->wid() != card.wid()) refuse("隊伍中已有相同的武將");
        leaving->Swap(&*namesake);
    } else if (leaving != members.end()) {
        *leaving = teamEntry(card);
    } else {
        if (members.size() >= kTeamSize) refuse("隊伍已經滿了");
        *members.Add() = teamEntry(card);
    }
}

void editDefence(Player& player, const cs::JjcReq& request) {
    cs::TeamRecord& team = *player.state<state::Arena>().mutable_defence();
    edit(player, team, request.chg());
    cs::JjcRes answer;
    answer.set_msgtype(cs::PVP_TEAM);
    *answer.mutable_team() = team;
    player.answer(answer);
}

void editAttack(Player& player, const cs::JjcReq& request) {
    cs::TeamRecord& team = *player.state<state::Arena>().mutable_attack();
    edit(player, team, request.attkchg());
    cs::JjcRes answer;
    answer.set_msgtype(cs::PVP_ATTK_TEAM);
    *answer.mutable_attkteam() = team;
    player.answer(answer);
}

}  // namespace

void installArenaTeams(Registry& on) {
    on.operation(cs::CLT_JJC_CHG_CARD, editDefence);
    on.operation(cs::CLT_JJC_CHG_ATTK_CARD, editAttack);
    on.hooks.holdsCard.push_back(holdsCard);
}

}  // namespace devserver
