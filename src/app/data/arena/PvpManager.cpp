/*
 * Keeps the client's picture of the arena in step with the server's answers. Requests share one
 * message type and differ by kind; answers come in through the one subscription made in the
 * constructor, and onPvpRes passes them on by kind. A handler stores what it keeps before it
 * dispatches its event, so listeners already read the new state through the getters. The defence
 * team is stored as card ids and looked up on demand, the attack team as healed copies, and both
 * rest on the cards that CardManager holds.
 */
#include "app/data/arena/PvpManager.h"

#include <algorithm>

#include "app/data/Percent.h"
#include "app/data/Rows.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/LoadingProgress.h"
#include "app/data/login/PlayerRecord.h"
#include "app/net/Net.h"
#include "db/ArenaTables.h"
#include "proto/arena.pb.h"
#include "wire/MsgType.h"

namespace game {
namespace {

// Arena requests are all one message whose kind names the operation, so a caller adds only the
// part that belongs to its kind.
cs::JjcReq requestOf(cs::CLT_MSG_TYPE kind) {
    auto request = getMsgInfo(MSG_TYPE::JJC_REQ);
    request.set_msgtype(kind);
    return request;
}

// Serves attack and defence edits alike. A pair of zeros stands for no card: adding leaves the
// team pair 0, removing leaves the package pair 0, and a swap fills both.
void fillEdit(cs::JjcChgReq& edit, Wid teamWid, int teamId, Wid pkgWid, int pkgId) {
    edit.set_jjccardwid(teamWid);
    edit.set_jjccardid(teamId);
    edit.set_pkgcardwid(pkgWid);
    edit.set_pkgcardid(pkgId);
}

// The sum is widened to 64 bits so that two large counts cannot overflow. 2 wins and 1 loss give
// 200 / 3, shown as 66; without any fight the whole is 0 and so is the rate.
int winRateOf(const cs::JjcBase& base) {
    return barPercent(base.vnum(), int64_t{base.vnum()} + base.fnum());
}

int gloryPerHourAt(int rank) {
    const db::JjcTopRow* row = db::JjcTopDef.find(rank);
    return row ? row->gloryPerHour : 0;
}

// Healing works on a copy because the pointer is shared: setting the HP on the card itself would
// change it for every other holder.
CardPtr healedCopy(const CardPtr& card) {
    auto copy = std::make_shared<PlayerCard>(*card);
    copy->setHp(copy->getMaxHp());
    return copy;
}

// In a team of 3, slot 2 overwrites index 1 and slot 4 appends. Slot 0 or a negative slot appends
// too, so no slot writes outside the vector. The team size is not capped here; ownedMembers does
// that for teams from the server.
template <class Member>
void putInSlot(std::vector<Member>& team, Member member, int slot) {
    if (slot >= 1 && slot <= std::ssize(team)) {
        team[slot - 1] = std::move(member);
    } else {
        team.push_back(std::move(member));
    }
}

}  // namespace

// The card manager receives this object as its ArenaTeams, through which holdsCard can be asked.
// The subscription is the last member, so it is destroyed first, before the state that the answer
// handler writes to.
PvpManager::PvpManager(Net& net, LoadingProgress& progress, const PlayerRecord& record, CardManager& cards)
    : net_(net),
      progress_(progress),
      record_(record),
      cards_(cards),
      answers_(net.addEvent(MSG_TYPE::JJC_RES, this, &PvpManager::onPvpRes)) {
    cards.setArenaTeams(*this);
}

int PvpManager::getBuyNum(int goodId) const {
    const auto count = std::ranges::find(gloryStoreInfo_, goodId, &StoreCount::id);
    return count == gloryStoreInfo_.end() ? 0 : count->buyNum;
}

// A new good is appended, and the replace then merely rewrites it with the same values; for a
// known good the replace does the update in place.
void PvpManager::refreshShopInfo(StoreCount count) {
    if (std::ranges::count(gloryStoreInfo_, count.id, &StoreCount::id) == 0) gloryStoreInfo_.push_back(count);
    std::ranges::replace(gloryStoreInfo_, count.id, count, &StoreCount::id);
}

CardList PvpManager::getAtkTeam() const {
    if (pvpInfo_.flag != 1) return atkTeamInfo_;
    // The list is local, so putting healed copies in it leaves the campaign team and its cards as
    // they are.
    CardList team = cards_.getTeamByIndex(1);
    std::ranges::transform(team, team.begin(), healedCopy);
    return team;
}

CardList PvpManager::getDefTeam() const {
    return cards_.cardsOf(defTeamInfo_);
}

// With `except` set, a card does not clash with itself: if card 5 is the side's sole member of
// group 30, the answer for group 30 except 5 is false.
bool PvpManager::holdsGroup(Side side, int groupId, Wid except) const {
    return std::ranges::any_of(teamOf(side), [&](const CardPtr& member) {
        return member->getGroupId() == groupId && (except == 0 || member->getWid() != except);
    });
}

bool PvpManager::isGroupOnTeam(Side side, const PlayerCard& card, Wid replaced) const {
    return replaced == 0 && holdsGroup(side, card.getGroupId());
}

// The attack side is asked through getAtkTeam, so while the flag is 1 the cards of campaign team 1
// count as held by the arena.
bool PvpManager::holdsCard(Wid wid) const {
    return std::ranges::count(defTeamInfo_, wid) > 0 || getAtkTeamPlayerByWid(wid);
}

void PvpManager::addAtkTeamPlayer(CardPtr card, int slot) {
    putInSlot(atkTeamInfo_, std::move(card), slot);
}

void PvpManager::addDefTeamPlayer(const CardPtr& card, int slot) {
    putInSlot(defTeamInfo_, card->getWid(), slot);
}

void PvpManager::reqAllPvpInfo() {
    net_.send(MSG_TYPE::JJC_REQ, requestOf(cs::CLT_JJC_ALL));
}

void PvpManager::reqDefenceInfo() {
    net_.send(MSG_TYPE::JJC_REQ, requestOf(cs::CLT_JJC_SELF_ENEMY));
}

void PvpManager::reqChgEnemy() {
    net_.send(MSG_TYPE::JJC_REQ, requestOf(cs::CLT_JJC_GET_ONE));
}

void PvpManager::reqEnterPvp(int enemyRank) {
    auto request = requestOf(cs::CLT_JJC_ENTER);
    request.mutable_enter()->set_teamidx(TeamIndex);
    request.mutable_enter()->set_enemytop(enemyRank);
    net_.send(MSG_TYPE::JJC_REQ, request);
}

void PvpManager::reqBuyFightNum() {
    net_.send(MSG_TYPE::JJC_REQ, requestOf(cs::CLT_JJC_ATTK_NUM_BUY));
}

void PvpManager::reqRankInfo() {
    net_.send(MSG_TYPE::JJC_REQ, requestOf(cs::CLT_JJC_TOP));
}

void PvpManager::reqTeamCardView(int rank) {
    auto request = requestOf(cs::CLT_JJC_VIEW);
    request.mutable_view()->set_top(rank);
    net_.send(MSG_TYPE::JJC_REQ, request);
}

void PvpManager::reqShopInfo() {
    net_.send(MSG_TYPE::JJC_REQ, requestOf(cs::CLT_JJC_SHOP_INFO_REQ));
}

void PvpManager::reqBuyItem(int goodId) {
    auto request = requestOf(cs::CLT_JJC_SHOP_BUY_REQ);
    request.mutable_buy()->set_id(goodId);
    net_.send(MSG_TYPE::JJC_REQ, request);
}

void PvpManager::chgAtkTeamPlayer(Wid teamWid, int teamId, Wid pkgWid, int pkgId) {
    auto request = requestOf(cs::CLT_JJC_CHG_ATTK_CARD);
    fillEdit(*request.mutable_attkchg(), teamWid, teamId, pkgWid, pkgId);
    net_.send(MSG_TYPE::JJC_REQ, request);
}

void PvpManager::chgDefTeamPlayer(Wid teamWid, int teamId, Wid pkgWid, int pkgId) {
    auto request = requestOf(cs::CLT_JJC_CHG_CARD);
    fillEdit(*request.mutable_chg(), teamWid, teamId, pkgWid, pkgId);
    net_.send(MSG_TYPE::JJC_REQ, request);
}

void PvpManager::editAtkTeam(Wid teamWid, Wid pkgWid) {
    editTeam(getAtkTeam(), teamWid, pkgWid, &PvpManager::chgAtkTeamPlayer);
}

void PvpManager::editDefTeam(Wid teamWid, Wid pkgWid) {
    editTeam(getDefTeam(), teamWid, pkgWid, &PvpManager::chgDefTeamPlayer);
}

// The message needs each card's id beside its wid, so both cards are looked up first. The leaving
// card must be in the given team, the joining one among the player's cards. Nothing is sent when a
// nonzero wid finds no card, or when both are 0.
void PvpManager::editTeam(const CardList& team, Wid teamWid, Wid pkgWid, void (PvpManager::*send)(Wid, int, Wid, int)) {
    const CardPtr leaving = findCard(team, teamWid);
    const CardPtr joining = cards_.getCardByWid(pkgWid);
    const bool namesLostCard = (teamWid != 0 && !leaving) || (pkgWid != 0 && !joining);
    if (namesLostCard || (!leaving && !joining)) return;
    (this->*send)(teamWid, leaving ? leaving->getId() : 0, pkgWid, joining ? joining->getId() : 0);
}

// In the parts that carry a result, `succ` 0 means success. Refused or incomplete results dispatch
// nothing, and unknown kinds are ignored.
void PvpManager::onPvpRes(const cs::JjcRes& answer) {
    // A reply that lacks its part would read as a success, so the parts that carry a result are checked for.
    switch (answer.msgtype()) {
        case cs::PVP_ALL: onAllInfo(answer.info()); break;
        case cs::PVP_ENEMY_ONE: onEnemy(answer.enemy()); break;
        case cs::PVP_SELF_ENEMY: onEnemy(answer.selfenemy()); break;
        case cs::PVP_TOP: onTopList(answer.top()); break;
        case cs::PVP_VIEW: onTeamView(answer); break;
        case cs::PVP_SHOP_INFO: onShopInfo(answer.shopinfo()); break;
        case cs::PVP_ATTK_TEAM:
            takeAtkTeam(answer.attkteam());
            dispatchEvent(PVP_EVENT::UPDATE_TEAM);
            break;
        case cs::PVP_TEAM:
            takeDefTeam(answer.team());
            dispatchEvent(PVP_EVENT::UPDATE_TEAM);
            break;
        case cs::PVP_ENTER:
            if (answer.has_enter() && answer.enter().succ() == 0) {
                dispatchEvent(PVP_EVENT::ENTER_PVP, {answer.enter().spy()});
            }
            break;
        case cs::PVP_FIGHT:
            if (answer.has_fight() && answer.fight().succ() == 0) dispatchEvent(PVP_EVENT::START_FIGHT, answer);
            break;
        case cs::PVP_BUY:
            if (answer.has_buy() && answer.buy().succ() == 0) {
                // The count is stored before the event, so a listener that calls getBuyNum sees
                // this purchase.
                refreshShopInfo({answer.buy().one().id(), answer.buy().one().buynum()});
                dispatchEvent(PVP_EVENT::STORE_BUY);
            }
            break;
        default: break;
    }
}

void PvpManager::onAllInfo(const cs::JjcInfo& info) {
    const cs::JjcBase& base = info.jjcbase();
    const db::JjcLvlRow* tier = reportedRow(db::JjcLvlDef, base.lvl());
    // The whole record is replaced. The flag is not among the fields named, so it returns to 0
    // until an opponent answer sets it. Glory is copied from the player record at this moment and
    // does not follow later changes there.
    pvpInfo_ = {.rank = base.top(),
                .winNum = base.vnum(),
                .failNum = base.fnum(),
                .winRate = winRateOf(base),
                .pvpLv = base.lvl(),
                .needWin = tier ? tier->vnum : 0,
                .curGlory = record_.pvpGlory,
                .gloryAward = gloryPerHourAt(base.top()),
                .fightNum = info.fightnum(),
                .chgNum = info.chgnum(),
                .addFightNumTime = info.nextattacknumaddtime()};
    takeDefTeam(info.team());
    takeAtkTeam(info.attkteam());
    dispatchEvent(PVP_EVENT::ALL_INFO);
    // Progress is reported last, when the record and both teams are filled.
    progress_.dispatchProgressEvent(MSG_TYPE::JJC_RES);
}

// Serves both a newly drawn opponent and the current one. Besides the opponent, the answer updates
// two fields of the player's own record: the changes left and the flag that getAtkTeam goes by.
void PvpManager::onEnemy(const cs::JjcEnemy& enemy) {
    const cs::JjcBase& base = enemy.jjcbase();
    enemyInfo_ = {.name = enemy.name(),
                  .lv = enemy.rolelvl(),
                  .top = base.top(),
                  .winNum = base.vnum(),
                  .failNum = base.fnum(),
                  .winRate = winRateOf(base),
                  .pvpLv = base.lvl(),
                  .gloryAward = gloryPerHourAt(base.top())};
    enemyTeamInfo_.clear();
    for (const cs::CardRecord& record : enemy.cards()) {
        // The limit counts cards that were built, so a record that yields no card uses up no
        // place.
        if (enemyTeamInfo_.size() == CardManager::kTeamSize) break;
        if (CardPtr card = cards_.buildCard(record)) enemyTeamInfo_.push_back(std::move(card));
    }
    pvpInfo_.chgNum = enemy.chgnum();
    pvpInfo_.flag = enemy.flag();
    dispatchEvent(PVP_EVENT::UPDATE_ENEMYINFO);
}

void PvpManager::onTopList(const cs::JjcTopList& list) {
    rankListInfo_.clear();
    for (const cs::JjcTopOne& one : list.one()) {
        // Skipping lines whose card has no row keeps the promise of RankEntry that `cardId` can be
        // looked up.
        if (!reportedRow(db::cardDef, one.cardid())) continue;
        rankListInfo_.push_back(
            {one.name(), one.rolelvl(), one.jjclvl(), one.cardid(), one.cardlvl(), one.top(), one.win()});
    }
    dispatchEvent(PVP_EVENT::UPDATE_RANKLIST);
}

// The viewed team is not stored; it exists only in the event, so a listener must take what it
// needs from there.
void PvpManager::onTeamView(const cs::JjcRes& answer) {
    std::vector<ViewedCard> cards;
    for (const cs::CardRecord& record : answer.cards()) {
        if (cards.size() == CardManager::kTeamSize) break;
        if (reportedRow(db::cardDef, record.id())) cards.push_back({record.id(), record.lvl()});
    }
    dispatchEvent(PVP_EVENT::VIEW_TEAM, cards);
}

void PvpManager::onShopInfo(const cs::JjcShopInfo& info) {
    gloryStoreInfo_.clear();
    for (const cs::JjcShopOne& one : info.one()) gloryStoreInfo_.push_back({one.id(), one.buynum()});
    dispatchEvent(PVP_EVENT::GLORY_STORE);
}

// Slots are counted over the owned members only, so each add appends and a missing card leaves no
// gap: of wids 11, 12 and 13 with 12 not owned, 11 takes slot 1 and 13 slot 2.
void PvpManager::takeAtkTeam(const cs::TeamRecord& team) {
    atkTeamInfo_.clear();
    int slot = 0;
    for (const CardPtr& card : ownedMembers(team)) addAtkTeamPlayer(healedCopy(card), ++slot);
}

void PvpManager::takeDefTeam(const cs::TeamRecord& team) {
    defTeamInfo_.clear();
    int slot = 0;
    for (const CardPtr& card : ownedMembers(team)) addDefTeamPlayer(card, ++slot);
}

// Keeps the server's order, drops wids the player has no card for, and stops at the team size.
CardList PvpManager::ownedMembers(const cs::TeamRecord& team) const {
    CardList members;
    for (const cs::TeamCard& member : team.teamcards()) {
        if (members.size() == CardManager::kTeamSize) break;
        if (CardPtr card = cards_.getCardByWid(member.wid())) members.push_back(std::move(card));
    }
    return members;
}

}  // namespace game
