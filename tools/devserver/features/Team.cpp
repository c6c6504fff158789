/*
 * Adds, removes and replaces cards in a player's teams on request. One handler picks the
 * operation, helpers change the team records in place, and a refusal cuts the operation short.
 * Taking a card that stands in another team changes two teams, so the client is then told of both.
 */
#include "devserver/CardRules.h"
#include "devserver/Registry.h"
#include "proto/team.pb.h"

namespace devserver {

namespace {

constexpr int kNowhere = -1;

int placeOf(const cs::TeamRecord& team, int64_t wid) {
    for (int place = 0; place < team.teamcards_size(); ++place) {
        if (team.teamcards(place).wid() == wid) return place;
    }
    return kNowhere;
}

int placeOrRefuse(const cs::TeamRecord& team, int64_t wid) {
    const int place = placeOf(team, wid);
    if (place == kNowhere) refuse("這張卡片不在隊伍中");
    return place;
}

// The first team, index 0, may not become empty, while the others may. Both checks come before the
// deletion.
void leave(Player& player, int teamIndex, int64_t wid) {
    cs::TeamRecord& team = player.team(teamIndex);
    const int place = placeOrRefuse(team, wid);
    if (teamIndex == 0 && team.teamcards_size() == 1) refuse("第一隊至少要留下一名武將");
    team.mutable_teamcards()->DeleteSubrange(place, 1);
}

/// Puts the card at a place, or at the end for `kNowhere`. Gives the other team that she left, or `kNowhere`.
int join(Player& player, int teamIndex, int64_t wid, int place) {
    cs::TeamRecord& team = player.team(teamIndex);
    const cs::CardRecord& card = player.card(wid);
    const int source = player.teamOf(wid);
    if (source == teamIndex) {
        // Replacing a member with another of the same team trades their places: in A, B, C,
        // putting C at A's place gives C, B, A. Adding a member again changes nothing.
        if (place != kNowhere) team.mutable_teamcards()->SwapElements(place, placeOf(team, wid));
        return kNowhere;
    }
    if (place == kNowhere && team.teamcards_size() >= kTeamSize) refuse("隊伍已經滿了");
    for (int other = 0; other < team.teamcards_size(); ++other) {
        // The member about to be replaced is skipped, so a card may give way to another of its own
        // group.
        if (other != place && groupOf(player.card(team.teamcards(other).wid())) == groupOf(card)) {
            refuse("隊伍中已有相同的武將");
        }
    }
    // Has to precede the write below: leaving can still refuse, when the card is the last one of
    // the first team, and the target team must be unchanged by then.
    if (source != kNowhere) leave(player, source, wid);
    *(place == kNowhere ? team.add_teamcards() : team.mutable_teamcards(place)) = teamEntry(card);
    return source;
}

void describeTeam(Player& player, int teamIndex, cs::CsTeamChgRes& answer) {
    answer.set_succ(0);
    answer.set_teamidx(teamIndex);
    *answer.mutable_team() = player.team(teamIndex);
}

void changeTeam(Player& player, const cs::CsTeamChgReq& request, cs::CsTeamChgRes& answer) {
    const int index = request.teamidx();
    int source = kNowhere;
    switch (request.op()) {
        case cs::CsTeamChgReq::ADD: source = join(player, index, request.pkgcardwid(), kNowhere); break;
        case cs::CsTeamChgReq::LEAVE: leave(player, index, request.teamcardwid()); break;
        case cs::CsTeamChgReq::REPLACE:
            source =
                join(player, index, request.pkgcardwid(), placeOrRefuse(player.team(index), request.teamcardwid()));
            break;
        default: refuse(kBadRequestTip);
    }
    if (source != kNowhere) {
        // First, because an answer takes all former members of its team off any team.
        cs::CsTeamChgRes left;
        describeTeam(player, source, left);
        player.answer(left);
    }
    describeTeam(player, index, answer);
}

}  // namespace

void installTeam(Registry& on) {
    on.request(changeTeam);
}

}  // namespace devserver
