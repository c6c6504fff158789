/*
 * Serves the start of a new account: it draws names, sends the name, title and camp requests, and
 * fills team 1 with lent cards. The request functions only send and leave the answer to others.
 * initGuidTeam sends no request itself and works on the card manager, taking its ids from loanBase
 * and its records from lentCard.
 */
#include "app/data/guide/NewPlayer.h"

#include <algorithm>

#include "app/data/cards/CardManager.h"
#include "app/net/Net.h"
#include "db/CardTables.h"
#include "db/StoryTables.h"
#include "engine/base/Runtime.h"
#include "proto/common.pb.h"
#include "proto/guide.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

// Compared with size(), which counts bytes: eight characters of three bytes each just fit.
constexpr size_t kMaxDrawnNameBytes = 24;

constexpr int kTeam = 1;
// One kind for each team slot, read at slot - 1.
constexpr int kLentCards[CardManager::kTeamSize] = {10000, 20001, 20002, 20003, 20004, 20005};
constexpr int kLentLevel = 6;
constexpr int kLentExp = 5;

// Name and title share one request, so each public function also fills the field that it does not
// mean to change.
void sendNameChange(Net& net, const std::string& name, int title) {
    auto request = getMsgInfo(MSG_TYPE::NAME_CHG_REQ);
    request.set_name(name);
    request.set_title(title);
    net.send(MSG_TYPE::NAME_CHG_REQ, request);
}

cs::CardRecord lentCard(const db::CardDef& kind, Wid wid) {
    cs::CardRecord record;
    record.set_id(kind.id);
    record.set_wid(wid);
    record.set_lvl(kLentLevel);
    record.set_exp(kLentExp);
    // Both values come from the kind, so a lent card starts at full health.
    record.set_hp(kind.hp);
    record.set_maxhp(kind.hp);
    return record;
}

/// The lent cards' world ids count on from this one.
Wid loanBase(const CardManager& cards) {
    if (const CardPtr leader = cards.getTeamLeader(kTeam)) return leader->getWid();
    // Without a leader the ids go above every owned one; an empty bag gives base 0 and ids from 1.
    Wid highest = 0;
    for (const CardPtr& card : cards.getPlayerCardList()) highest = std::max(highest, card->getWid());
    return highest;
}

}  // namespace

// Draws from the whole table, without the length limit of getNameByNameLib. The count is tested
// first because an empty table has no row to index.
std::string randomName() {
    return db::namesDef.count() == 0 ? "" : db::namesDef.begin()[rng().between(0, db::namesDef.count() - 1)].name;
}

// Filters before drawing, so a single draw is enough and a name that is too long cannot come up.
std::string getNameByNameLib() {
    std::vector<const db::NamesDef*> fitting;
    for (const db::NamesDef& row : db::namesDef) {
        if (row.name.size() <= kMaxDrawnNameBytes) fitting.push_back(&row);
    }
    return fitting.empty() ? "" : rng().pick(fitting)->name;
}

void playerNameReq(Net& net, const std::string& name) {
    sendNameChange(net, name, 0);
}

void playerTitleReq(Net& net, int title) {
    sendNameChange(net, "", title);
}

void campSelReq(Net& net, int camp) {
    auto request = getMsgInfo(MSG_TYPE::SELECT_CAMP_REQ);
    request.set_campidx(camp);
    net.send(MSG_TYPE::SELECT_CAMP_REQ, request);
}

void initGuidTeam(CardManager& cards) {
    // Taken once before the loop, since the cards added there could shift the base.
    const Wid base = loanBase(cards);
    for (int slot = 1; slot <= CardManager::kTeamSize; ++slot) {
        // An occupied slot keeps its card. With base 500, an empty slot 2 gets id 502, or 503 if
        // 502 is owned.
        if (cards.getTeamPlayerByIndex(kTeam, slot)) continue;
        const db::CardDef* kind = db::cardDef.require(kLentCards[slot - 1]);
        if (!kind) continue;
        Wid wid = base + slot;
        // A lent card must not take an owned card's place in the bag.
        while (cards.getCardByWid(wid)) ++wid;
        // The card must exist before the next call can put it in the team by its id.
        cards.createPlayerCard(lentCard(*kind, wid));
        cards.addTeamPlayer(wid, kTeam, slot);
    }
}

}  // namespace game
