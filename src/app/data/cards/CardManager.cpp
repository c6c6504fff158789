/*
 * Keeps the player's card bag and the teams, cure slots and book that go with it, and changes them
 * as server messages arrive. Cards live in `cardPlayers_` as shared pointers; teams, cures and the
 * remembered sort order hold world ids that are looked up when needed, so an id may outlive its
 * card in a team but not in a cure slot. The handlers registered in the constructor update this
 * state before they dispatch an event, while the send methods only post a request. Cures also run
 * on a local timer that counts down each card's remaining time between answers.
 */
#include "app/data/cards/CardManager.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_set>

#include "app/data/Rows.h"
#include "app/data/cards/CardOwner.h"
#include "app/data/login/MainPlayer.h"
#include "app/net/Net.h"
#include "engine/base/Runtime.h"
#include "proto/cards.pb.h"
#include "proto/growth.pb.h"
#include "proto/team.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

constexpr int kBaseTiliCost = 3;
constexpr int kCureHintEndLevel = 10;

// `property` is a member function such as `&PlayerCard::getGrade`. The algorithm invokes it
// through the shared pointer, so a list must hold no null card.
template <class Property>
int countWith(const CardList& cards, Property property, int value) {
    return static_cast<int>(std::ranges::count(cards, value, property));
}

// Takes the list by value, so the caller's copy is untouched, and erasing keeps the order of the
// cards that stay.
template <class Property>
CardList cardsWith(CardList cards, Property property, int value) {
    std::erase_if(cards, [&](const CardPtr& card) { return std::invoke(property, card) != value; });
    return cards;
}

template <class Property>
int sumOf(const CardList& cards, Property property) {
    int sum = 0;
    for (const CardPtr& card : cards) sum += std::invoke(property, card);
    return sum;
}

/// Whether the server refused, which it explains with a tip of its own.
bool refused(std::string_view what, int code) {
    if (code != 0) logLine("{} was refused with {}", what, code);
    return code != 0;
}

}  // namespace

// One `owner_` is shared by every card built here, so a later change to it, such as
// `setArenaTeams`, reaches cards that already exist.
CardManager::CardManager(Net& net, MainPlayer& player, const ServerClock& clock)
    : net_(net), player_(player), owner_(std::make_shared<CardOwner>(CardOwner{player.record(), clock})) {
    // The book is keyed by its index, not by card id, and starts closed. If two rows had the same
    // index, `try_emplace` would keep the first.
    for (const db::CardDef& row : db::cardDef) cardBookIds_.try_emplace(row.bookIndex, BookEntry{row.id, false});

    answers_.push_back(net.addEvent(MSG_TYPE::TEAM_RES, this, &CardManager::onTeamRes));
    answers_.push_back(net.addEvent(MSG_TYPE::CARD_INFO_CHG, this, &CardManager::onCardChange));
    answers_.push_back(net.addEvent(MSG_TYPE::TUJIAN_RES, this, &CardManager::onBookRes));
    answers_.push_back(net.addEvent(MSG_TYPE::CARD_STREN_RES, this, &CardManager::onStrenRes));
    answers_.push_back(net.addEvent(MSG_TYPE::CARD_CURE_RES, this, &CardManager::onCureRes));
    answers_.push_back(net.addEvent(MSG_TYPE::CARD_STUNT_RES, this, &CardManager::onStuntRes));
    answers_.push_back(net.addEvent(MSG_TYPE::CARD_XL_RES, this, &CardManager::onTrainRes));
    answers_.push_back(net.addEvent(MSG_TYPE::CARD_ACTIVE_RES, this, &CardManager::onActiveRes));
    answers_.push_back(net.addEvent(MSG_TYPE::CARD_EVOLVE_RSP, this, &CardManager::onEvolveRes));
}

bool CardManager::isCardExist(int cardId) const {
    return countWith(cardPlayers_, &PlayerCard::getId, cardId) > 0;
}

// Meant to be asked with the card already in the bag: the first copy counts 1 and is new, the
// second makes 2 and is not. A kind with no copy passes too.
bool CardManager::isNewCard(int cardId) const {
    return countWith(cardPlayers_, &PlayerCard::getId, cardId) <= 1;
}

CardPtr CardManager::buildCard(const cs::CardRecord& record) const {
    const db::CardDef* row = reportedRow(db::cardDef, record.id());
    return row ? std::make_shared<PlayerCard>(*row, record, owner_) : nullptr;
}

void CardManager::createPlayerCard(const cs::CardRecord& record) {
    // A repeated addition, such as one that came twice over a bad link, must not own the card twice.
    if (const CardPtr card = getCardByWid(record.wid())) return card->changeCardData(record);
    if (CardPtr card = buildCard(record)) cardPlayers_.push_back(std::move(card));
}

// A change for a card that is not in the bag adds it, so a missed addition repairs itself. The
// event names the world id in both cases.
void CardManager::changeCard(const cs::CardRecord& record) {
    if (const CardPtr card = getCardByWid(record.wid())) {
        card->changeCardData(record);
    } else {
        createPlayerCard(record);
    }
    dispatchEvent(EVENT_CODE::UPDATECARD, {record.wid()});
    newCureJudge();
}

// The cure slot must go with the card, because `removeCardCureInfo` dereferences the card without
// a check. Team lists and the sort order may keep the id, since `cardsOf` skips ids without a
// card.
void CardManager::removeCard(Wid wid) {
    std::erase_if(cardPlayers_, [wid](const CardPtr& card) { return card->getWid() == wid; });
    std::erase_if(cureCardInfo_, [wid](const auto& slot) { return slot.second.cardWid == wid; });
    dispatchEvent(EVENT_CODE::REMOVECARD);
}

void CardManager::resetAllData() {
    maxGridNum_ = 0;
    cardPlayers_.clear();
    sortedWids_.clear();
    cureCardInfo_.clear();
    cardPlayerTeam_ = {};
}

void CardManager::onCardChange(const cs::CsCardInfoChgRes& change) {
    switch (change.op()) {
        case cs::CsCardInfoChgRes::REMOVE: removeCard(change.card().wid()); break;
        case cs::CsCardInfoChgRes::ADD:
            createPlayerCard(change.card());
            dispatchEvent(EVENT_CODE::UPDATECARD, {});
            break;
        case cs::CsCardInfoChgRes::CHANGE: changeCard(change.card()); break;
        default: break;
    }
}

// Keys are compared ascending as tuples, so a negated member sorts descending: levels 30 and 12
// become -30 and -12, and 30 comes first. The stable sort starts from the last order, which
// decides between cards with equal keys.
template <class Key>
CardList CardManager::sortBy(Key key) {
    CardList sorted = getSortedCardList();
    std::ranges::stable_sort(sorted, {}, [key](const CardPtr& card) { return key(*card); });
    return remember(std::move(sorted));
}

CardList CardManager::remember(CardList sorted) {
    sortedWids_.clear();
    for (const CardPtr& card : sorted) sortedWids_.push_back(card->getWid());
    return sorted;
}

CardList CardManager::sortByCardLvDown() {
    return sortBy([](const PlayerCard& card) {
        return std::tuple(-card.getLv(), -card.getStar(), card.getType(), card.getId(), card.getWid());
    });
}

CardList CardManager::sortByCardLvUp() {
    return sortBy([](const PlayerCard& card) {
        return std::tuple(card.getLv(), -card.getStar(), card.getType(), card.getId(), card.getWid());
    });
}

CardList CardManager::sortByCardTypeDown() {
    return sortBy([](const PlayerCard& card) {
        return std::tuple(-card.getType(), -card.getStar(), -card.getLv(), card.getId(), card.getWid());
    });
}

CardList CardManager::sortByCardTypeUp() {
    return sortBy([](const PlayerCard& card) {
        return std::tuple(card.getType(), -card.getStar(), -card.getLv(), card.getId(), card.getWid());
    });
}

CardList CardManager::sortByQualityDown() {
    return remember(byQualityDown(getSortedCardList()));
}

// The key holds neither card id nor world id, so cards of equal quality, star and level really do
// tie and keep the order they came in. Within one quality and star, the lower level comes first.
CardList CardManager::byQualityDown(CardList cards) {
    std::ranges::stable_sort(cards, {}, [](const CardPtr& card) {
        return std::tuple(-card->getQuality(), -card->getStar(), card->getLv());
    });
    return cards;
}

CardList CardManager::sortByQualityUp() {
    return sortBy([](const PlayerCard& card) {
        return std::tuple(card.getQuality(), -card.getStar(), card.getLv(), card.getId(), card.getWid());
    });
}

CardList CardManager::sortByInjuredLevel() {
    return sortBy([](const PlayerCard& card) {
        // The share of health left, so 30 of 120 (0.25) sorts before 50 of 100 (0.5). The cast
        // avoids integer division, and a card with no maximum counts as unhurt instead of dividing
        // by zero.
        const double health = card.getMaxHp() > 0 ? static_cast<double>(card.getHp()) / card.getMaxHp() : 1;
        return std::tuple(health, card.getWid());
    });
}

// Starts with the remembered ids that still have a card, then adds the cards that were not
// remembered in bag order. With ids 7, 3 remembered, 3 gone and 9 new, the result is 7, 9.
CardList CardManager::getSortedCardList() const {
    CardList sorted = cardsOf(sortedWids_);
    const std::unordered_set<Wid> placed(sortedWids_.begin(), sortedWids_.end());
    for (const CardPtr& card : cardPlayers_) {
        if (!placed.contains(card->getWid())) sorted.push_back(card);
    }
    return sorted;
}

// The whole bag is sorted before the filter, so this and the next two also replace the remembered
// order, even when no card matches.
CardList CardManager::getPlayerCardListByType(int type) {
    return cardsWith(sortByCardLvDown(), &PlayerCard::getType, type);
}

CardList CardManager::getPlayerCardListByGrade(int grade) {
    return cardsWith(sortByCardLvDown(), &PlayerCard::getGrade, grade);
}

CardList CardManager::getPlayerCardListByCareer(int career) {
    return cardsWith(sortByCardLvDown(), &PlayerCard::getCareer, career);
}

CardList CardManager::cardsOf(const std::vector<Wid>& wids) const {
    CardList cards;
    for (const Wid wid : wids) {
        if (CardPtr card = getCardByWid(wid)) cards.push_back(std::move(card));
    }
    return cards;
}

CardList CardManager::getTeamByIndex(int team) const {
    return isTeam(team) ? cardsOf(cardPlayerTeam_[team - 1]) : CardList{};
}

// Positions count the members still owned, not the stored ids: if the second of three is gone from
// the bag, position 2 gives the third.
CardPtr CardManager::getTeamPlayerByIndex(int team, int position) const {
    const CardList members = getTeamByIndex(team);
    return position >= 1 && position <= std::ssize(members) ? members[position - 1] : nullptr;
}

int CardManager::getCardNumByGrade(int grade, int team) const {
    return countWith(getTeamByIndex(team), &PlayerCard::getGrade, grade);
}

int CardManager::getCardNumByCareer(int career, int team) const {
    return countWith(getTeamByIndex(team), &PlayerCard::getCareer, career);
}

int CardManager::getTeamPlayerTotalLv(int team) const {
    return sumOf(getTeamByIndex(team), &PlayerCard::getLv);
}

int CardManager::getTeamPlayerTotalSpy(int team) const {
    return sumOf(getTeamByIndex(team), &PlayerCard::getSpy);
}

// The base cost comes on top of the members' own: two cards costing 2 and 4 make 9. An empty or
// invalid team still gives 3.
int CardManager::getTeamPlayerCostTotalTili(int team) const {
    return sumOf(getTeamByIndex(team), &PlayerCard::getTiliCost) + kBaseTiliCost;
}

bool CardManager::isTeamPlayerByIdExist(int team, int cardId) const {
    return countWith(getTeamByIndex(team), &PlayerCard::getId, cardId) > 0;
}

// A position past the end appends without a gap, so position 6 in a team of two fills the third
// place. An id without a card is stored all the same, but then no card is marked with the team.
void CardManager::addTeamPlayer(Wid wid, int team, int position) {
    if (!isTeam(team) || position < 1) return;
    std::vector<Wid>& members = cardPlayerTeam_[team - 1];
    if (position <= std::ssize(members)) {
        members[position - 1] = wid;
    } else {
        members.push_back(wid);
    }
    if (const CardPtr card = getCardByWid(wid)) card->setTeamIndex(team);
}

void CardManager::setArenaTeams(const ArenaTeams& teams) {
    owner_->arena = &teams;
}

// Membership is read from the cards' own team index, not from the team lists, so the two have to
// be kept in step. If the card to be replaced is of the same group, her leaving makes room and
// nothing else is checked.
bool CardManager::isGroupOnTeam(int team, const PlayerCard& card, Wid replaced) const {
    if (card.getTeamIndex() != 0) return false;
    const CardPtr leaving = getCardByWid(replaced);
    if (leaving && leaving->getGroupId() == card.getGroupId()) return false;
    return std::ranges::any_of(cardPlayers_, [&](const CardPtr& owned) {
        return owned->getTeamIndex() == team && owned->getGroupId() == card.getGroupId();
    });
}

// Searches from the highest team down, so a card listed in teams 2 and 4 gives 4.
int CardManager::teamListing(Wid wid) const {
    for (int team = kTeamCount; team >= 1; --team) {
        if (std::ranges::count(cardPlayerTeam_[team - 1], wid) > 0) return team;
    }
    return 0;
}

void CardManager::sendAddTeamPlayer(int team, Wid wid) {
    if (const CardPtr card = getCardByWid(wid)) sendTeamChange(cs::CsTeamChgReq::ADD, team, nullptr, card.get());
}

void CardManager::sendLeaveTeam(int team, Wid wid) {
    if (const CardPtr card = getCardByWid(wid)) sendTeamChange(cs::CsTeamChgReq::LEAVE, team, card.get(), nullptr);
}

void CardManager::changeTeamInfo(int team, Wid teamWid, Wid pkgWid) {
    const CardPtr leaving = getCardByWid(teamWid);
    const CardPtr joining = getCardByWid(pkgWid);
    if (leaving && joining) sendTeamChange(cs::CsTeamChgReq::REPLACE, team, leaving.get(), joining.get());
}

// A null card leaves its fields unset: joining sends only the `pkg` pair, leaving only the `team`
// pair, and a replacement both. Teams count from 0 on the wire, so team 1 goes out as 0.
void CardManager::sendTeamChange(int op, int team, const PlayerCard* leaving, const PlayerCard* joining) {
    auto request = getMsgInfo(MSG_TYPE::TEAM_REQ);
    request.set_op(op);
    request.set_teamidx(team - 1);
    if (leaving) {
        request.set_teamcardid(leaving->getId());
        request.set_teamcardwid(leaving->getWid());
    }
    if (joining) {
        request.set_pkgcardid(joining->getId());
        request.set_pkgcardwid(joining->getWid());
    }
    net_.send(MSG_TYPE::TEAM_REQ, request);
}

// The answer carries the whole team, which replaces the old list; a refusal or a team index out of
// range changes nothing and tells nobody.
void CardManager::onTeamRes(const cs::CsTeamChgRes& answer) {
    if (answer.succ() != 0 || answer.teamidx() < 0 || answer.teamidx() >= kTeamCount) return;
    const int team = answer.teamidx() + 1;
    // The cards must be fetched before the list is cleared, and `teamListing` asked after it, or
    // each former member would still be found in this team.
    const CardList formerMembers = getTeamByIndex(team);
    cardPlayerTeam_[team - 1].clear();
    // A card that another team still lists must not count as free, or it would be offered as material.
    for (const CardPtr& card : formerMembers) card->setTeamIndex(teamListing(card->getWid()));

    int position = 0;
    for (const cs::TeamCard& member : answer.team().teamcards()) addTeamPlayer(member.wid(), team, ++position);
    dispatchEvent(EVENT_CODE::UPDATETEAM, {team});
}

std::optional<CureSlot> CardManager::getCardCureInfoByIndex(int slot) const {
    const auto found = cureCardInfo_.find(slot);
    return found == cureCardInfo_.end() ? std::nullopt : std::optional(found->second);
}

void CardManager::addCardCureInfo(int wireSlot, const cs::CureRecord& record) {
    const CardPtr card = getCardByWid(record.wid());
    if (!card || wireSlot < 0 || wireSlot >= kCureSlotCount) {
        logLine("Dropped the cure of card {} in slot {}", record.wid(), wireSlot);
        return;
    }
    // Time that has passed belongs to the cures already running, so it is charged before the new
    // one enters the map. With no cure running, this just moves the starting point to now.
    countCures();
    cureCardInfo_[wireSlot + 1] = {record.id(), record.wid(), record.endtime()};
    card->setOnCureEndTime(record.endtime());
    scheduleCures();
}

void CardManager::onCureRes(const cs::CsCardCureRes& answer) {
    if (answer.succ() == 0) {
        switch (answer.msgtype()) {
            case cs::SVR_CARD_CURE_ALL:
            case cs::SVR_CARD_CURE_START:
            case cs::SVR_CARD_CURE_QUICK:
                player_.setCureOpenGrid(answer.maxgird());
                // The answer lists all running cures, so every slot is emptied first; a slot it
                // does not mention stays empty. The hint is judged afterwards because it depends
                // on which cards are under cure.
                for (int slot = 1; slot <= kCureSlotCount; ++slot) removeCardCureInfo(slot);
                for (const cs::CureRecord& cure : answer.one()) addCardCureInfo(cure.idx(), cure);
                newCureJudge();
                break;
            case cs::SVR_CARD_CURE_ADD_GIRD: player_.setCureOpenGrid(answer.maxgird()); break;
            default: break;
        }
    }
    dispatchEvent(EVENT_CODE::UPDATECURE);
}

void CardManager::onStrenRes(const cs::CsCardStrenRes& answer) {
    if (refused("Strengthening", answer.succ())) return;
    // Each consumed card dispatches its own removal event, and the strengthening event follows
    // once the bag no longer holds any of them.
    for (const cs::CardRef& consumed : answer.stuffcards()) removeCard(consumed.cardwid());
    dispatchEvent(EVENT_CODE::UPDATESTREN);
}

void CardManager::onStuntRes(const cs::CardStuntRes& answer) {
    const CardPtr card = getCardByWid(answer.cardwid());
    // The refusal is tested first, so it is logged even when the card is no longer owned.
    if (refused("Stunt learning", answer.succ()) || !card) return;
    card->resetStunts(answer.ones());
    dispatchEvent(EVENT_CODE::UPDATESTUNT, card->getWid());
}

void CardManager::onTrainRes(const cs::CardXlRes& answer) {
    if (!refused("Training", answer.succ())) dispatchEvent(EVENT_CODE::UPDATETRAIN, answer.exp());
}

void CardManager::onActiveRes(const cs::CardActiveRes& answer) {
    if (!refused("The breakthrough", answer.succ())) dispatchEvent(EVENT_CODE::UPDATESKILL);
}

void CardManager::onEvolveRes(const cs::CardEvolveRsp& answer) {
    if (!refused("Evolving", answer.succ())) dispatchEvent(EVENT_CODE::UPDATEEVOLVE);
}

int64_t CardManager::cureMillisecondsLeft(int slot) const {
    const auto cure = cureCardInfo_.find(slot);
    const CardPtr card = cure == cureCardInfo_.end() ? nullptr : getCardByWid(cure->second.cardWid);
    if (!card) return 0;
    // The stored rest is only as fresh as the last count, so the time since then is taken off here
    // without changing the card. With 5000 stored and 400.5 ms uncharged, 4600 is left.
    const double uncharged = (engine::Runtime::current().clock.now() - lastCount_) * 1000 + uncounted_;
    return std::max<int64_t>(card->getRestOfTime() - static_cast<int64_t>(uncharged), 0);
}

void CardManager::countCures() {
    const double now = engine::Runtime::current().clock.now();
    // Without a running cure, idle time must not pile up, or the next cure would be charged for it
    // at once.
    if (cureCardInfo_.empty()) {
        lastCount_ = now;
        uncounted_ = 0;
        return;
    }
    uncounted_ += (now - lastCount_) * 1000;
    lastCount_ = now;
    // Cards hold whole milliseconds, so the fraction is carried over: two ticks of 16.7 ms charge
    // 16 and then 17, leaving 0.4. Dropping it would make cures run slow.
    const auto elapsed = static_cast<int64_t>(uncounted_);
    uncounted_ -= static_cast<double>(elapsed);
    for (const auto& [slot, cure] : cureCardInfo_) {
        if (const CardPtr card = getCardByWid(cure.cardWid))
            card->setRestOfTime(std::max<int64_t>(card->getRestOfTime() - elapsed, 0));
    }
}

void CardManager::tickCures() {
    countCures();
    // Ended cures are collected first because removing a slot inside the loop would invalidate the
    // iterator. The list holds the cards themselves, so they can be healed after their slots are
    // gone.
    std::vector<std::pair<int, CardPtr>> ended;
    for (const auto& [slot, cure] : cureCardInfo_) {
        const CardPtr card = getCardByWid(cure.cardWid);
        if (card && card->getRestOfTime() == 0) ended.emplace_back(slot, card);
    }
    for (const auto& [slot, card] : ended) {
        removeCardCureInfo(slot);
        card->setHp(card->getMaxHp());
        card->setRestOfTime(0);
    }
    scheduleCures();
    // Told last, when every ended card is healed, its slot empty and the next tick set, so a
    // listener that reads or changes the cures meets a finished state.
    for (const auto& [slot, card] : ended) dispatchEvent(CardManager::kCureEnded, slot);
}

// Waits for the shortest remaining time, capped at a second: 400 ms left gives 0.4 s, 90000 ms
// gives 1 s. With no cure running the timer is cancelled.
void CardManager::scheduleCures() {
    std::optional<int64_t> next;
    for (const auto& [slot, cure] : cureCardInfo_) {
        if (const CardPtr card = getCardByWid(cure.cardWid))
            next = std::min(next.value_or(card->getRestOfTime()), card->getRestOfTime());
    }
    if (!next) return healing_.cancel();
    constexpr double kLongestTick = 1;
    healing_ =
        engine::scheduler().after(std::min(kLongestTick, static_cast<double>(*next) / 1000), [this] { tickCures(); });
}

// `extract` takes the slot out and hands over its record in one step; an empty slot gives an empty
// node and nothing happens.
void CardManager::removeCardCureInfo(int slot) {
    if (const auto removed = cureCardInfo_.extract(slot)) getCardByWid(removed.mapped().cardWid)->setOnCureEndTime(0);
}

bool CardManager::isCardOnCure(Wid wid) const {
    const CardPtr card = getCardByWid(wid);
    return card && card->isOnCure();
}

// Looks at the health of the whole bag, not at the slots, so a card under cure counts as wounded
// until she is at full health.
bool CardManager::cureListEmpty() const {
    return std::ranges::none_of(cardPlayers_, [](const CardPtr& card) { return card->getHp() < card->getMaxHp(); });
}

void CardManager::newCureJudge() {
    if (owner_->record.lv >= kCureHintEndLevel) return;
    for (const CardPtr& card : cardPlayers_) {
        if (card->isOnCure()) continue;
        isNewCure_ = card->isPoYi();
        // Stops at the first match, or the next card in the bag would overwrite the flag.
        if (isNewCure_) return;
    }
}

void CardManager::onBookInfoReq() {
    net_.send(MSG_TYPE::TUJIAN_REQ, getMsgInfo(MSG_TYPE::TUJIAN_REQ));
}

void CardManager::onBookRes(const cs::TujianRes& answer) {
    // Ids are only ever opened, so a repeated or partial answer closes nothing. Both events follow
    // once all the ids are in.
    for (const int cardId : answer.cardid()) insertBookInfo(cardId);
    player_.dispatchProgressEvent(MSG_TYPE::TUJIAN_RES);
    dispatchEvent(EVENT_CODE::UPDATECARDBOOK);
}

// The map is ordered by book index, so a card id needs a scan. An id without an entry changes
// nothing.
void CardManager::insertBookInfo(int cardId) {
    for (auto& [slot, entry] : cardBookIds_) {
        if (entry.id == cardId) entry.isOpen = true;
    }
}

// An empty result means the kind has no entry at all, which differs from false, an entry not yet
// opened. Testing only whether the optional holds a value would mix up closed and open.
std::optional<bool> CardManager::isCardInBook(int cardId) const {
    for (const auto& [slot, entry] : cardBookIds_) {
        if (entry.id == cardId) return entry.isOpen;
    }
    return std::nullopt;
}

std::optional<BookEntry> CardManager::getCardBookInfo(int slot) const {
    const auto found = cardBookIds_.find(slot);
    return found == cardBookIds_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace game
