/*
 * Applies the rules of the game to one account and tells the client what came of it. Methods
 * change the account's messages in place, and the push methods hand its cards, arms and base
 * values to the session. A broken rule ends in `refuse`, which does not return; the code after
 * such a check relies on that. Cards, arms and team members are found by their world id, `wid`,
 * with a linear search. Gifts of all kinds go through `grant`, which passes them on to the method
 * for their kind.
 */
#include "devserver/Player.h"

#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/EquipmentTables.h"
#include "devserver/CardRules.h"
#include "devserver/RoleDetail.h"
#include "devserver/World.h"

namespace devserver {

namespace {

// Works for cards, arms and team members alike; a const list gives a const iterator. Callers
// compare the result with `end`.
template <class List>
auto findByWid(List& records, int64_t wid) {
    return std::find_if(records.begin(), records.end(), [wid](const auto& record) { return record.wid() == wid; });
}

// Null until the deed has been recorded with this subject.
state::DeedCount* findCount(state::Account& account, Deed deed, int subject) {
    for (auto& count : *account.mutable_deeds()) {
        if (count.deed() == static_cast<int>(deed) && count.subject() == subject) return &count;
    }
    return nullptr;
}

}  // namespace

// The clock is read once, so `now` gives the same time for as long as the object lives.
Player::Player(World& world, SavedState& saved, Session& session)
    : world_(world), saved_(saved), session_(session), account_(saved.get<state::Account>()), now_(world.now()) {}

engine::Random& Player::random() {
    return world_.random();
}

SavedState& Player::sharedState() {
    return world_.shared();
}

// The changes go first, so that the client already has them when the answer arrives.
void Player::answer(const google::protobuf::Message& message) {
    pushChanges();
    send(message);
}

void Player::send(const google::protobuf::Message& message) {
    session_.send(message);
}

void Player::pushChanges() {
    pushCards();
    pushArms();
    pushRole();
}

void Player::pushCards() {
    // An account that outgrew its role detail could never log in again.
    if (roleDetailRoom(account_) < 0) refuse("背包已滿，請先整理卡片");
    session_.pushCards(account_.cards());
}

void Player::pushArms() {
    session_.pushArms(account_.arms());
}

void Player::pushRole() {
    session_.pushRole(account_.base());
}

void Player::tip(const std::string& text) {
    cs::CsSysTip message;
    message.set_tip(text);
    send(message);
}

// Keeps a copy of the same concrete type, so the caller's message may change or go away. A later
// call replaces it.
void Player::ifRefused(const google::protobuf::Message& failure) {
    failure_.reset(failure.New());
    failure_->CopyFrom(failure);
}

bool Player::loaded() const {
    return session_.knowsBags();
}

int64_t Player::stock(int moneyType) {
    return stockOf(base(), moneyType);
}

// A negative amount would add money, and an unknown id would make `stock` throw instead of
// refusing, so both are turned away first.
void Player::pay(int moneyType, int64_t amount) {
    if (amount < 0 || !isMoney(moneyType)) refuse(kBadRequestTip);
    if (stock(moneyType) < amount) refuse(rowOf(db::moneyDesc, moneyType).name + "不足");
    earn(moneyType, -amount);
}

void Player::earn(int moneyType, int64_t amount) {
    // With an amount of zero the id is not looked up, so even an unknown one passes without an
    // exception.
    if (amount != 0) setStock(base(), moneyType, stock(moneyType) + amount);
}

void Player::payTili(int points) {
    if (base().tili() < points) refuse("行動力不足");
    earnTili(-points);
}

void Player::earnTili(int points) {
    base().set_tili(base().tili() + points);
}

// Experience counts from the start of the current level. If level 1 takes 100 and level 2 takes
// 150, a player at level 1 with 80 who earns 90 has 170, pays 100 and ends at level 2 with 70.
void Player::earnExp(int exp) {
    int level = base().lvl();
    exp += base().exp();
    // One gain can pass several levels; the last level in the table ends the climb.
    while (db::rolelvlDef.contains(level + 1) && exp >= rowOf(db::rolelvlDef, level).maxExp) {
        exp -= rowOf(db::rolelvlDef, level++).maxExp;
    }
    base().set_lvl(level);
    // Matters at the last level, where experience would otherwise grow past its maximum.
    base().set_exp(std::min(exp, rowOf(db::rolelvlDef, level).maxExp));
}

void Player::grant(std::span<const db::Reward> rewards) {
    for (const db::Reward& reward : rewards) grant(reward);
}

// Cards and arms are made one at a time, each checking for room, so a bag that fills up partway
// refuses. For money, `id` is the money type.
void Player::grant(const db::Reward& reward) {
    switch (reward.kind) {
        case db::RewardKind::NONE: break;
        case db::RewardKind::CARD:
            for (int i = 0; i < reward.num; ++i) grantCard(reward.id);
            break;
        case db::RewardKind::ARM:
            for (int i = 0; i < reward.num; ++i) grantArm(reward.id);
            break;
        case db::RewardKind::MONEY: earn(reward.id, reward.num); break;
        case db::RewardKind::TILI: earnTili(reward.num); break;
    }
}

cs::CardRecord& Player::card(int64_t wid) {
    cs::CardRecord* card = findCard(wid);
    if (!card) refuse("找不到這張卡片");
    return *card;
}

// For callers that can go on without the card; `card` refuses instead of returning null.
cs::CardRecord* Player::findCard(int64_t wid) {
    auto& cards = *account_.mutable_cards()->mutable_cards();
    const auto found = findByWid(cards, wid);
    return found == cards.end() ? nullptr : &*found;
}

// A bag that holds more than its maximum, as returned arms can make the other one do, simply has
// no room.
bool Player::hasRoomForCards(int count) {
    return account_.cards().cards_size() + count <= account_.cards().maxnum();
}

cs::CardRecord& Player::grantCard(int cardId, int level) {
    if (!hasRoomForCards()) refuse(kCardBagFullTip);
    // The counter only goes up, so the id of a card that was used up is not given out again.
    account_.set_last_card_wid(account_.last_card_wid() + 1);
    addToBook(cardId);
    return *account_.mutable_cards()->add_cards() = makeCard(cardId, level, account_.last_card_wid());
}

// A kind is entered once, however many of its cards are granted.
void Player::addToBook(int cardId) {
    if (!contains(account_.book(), cardId)) account_.add_book(cardId);
}

// A card is in use if she is in a campaign team or if any feature's `holdsCard` hook says so. The
// check comes before any change.
void Player::consumeCard(int64_t wid) {
    const cs::CardRecord& consumed = card(wid);
    const auto holds = [&](const auto& hook) { return hook(*this, wid); };
    if (teamOf(wid) >= 0 || std::ranges::any_of(world_.registry().hooks.holdsCard, holds)) {
        refuse("卡片正在使用中，不能作為材料");
    }
    // Even into a full bag, since the arms would otherwise be lost.
    for (const cs::CardArm& worn : consumed.arms()) *account_.mutable_arms()->add_arms() = worn.arm();
    // Erased last, because `consumed` refers to the record that goes away here.
    auto& cards = *account_.mutable_cards()->mutable_cards();
    cards.erase(findByWid(cards, wid));
}

bool Player::hasRoomForArms(int count) {
    return account_.arms().arms_size() + count <= account_.arms().maxnum();
}

cs::ArmRecord& Player::grantArm(int armId) {
    if (!hasRoomForArms()) refuse(kArmBagFullTip);
    account_.set_last_arm_wid(account_.last_arm_wid() + 1);
    cs::ArmRecord& arm = *account_.mutable_arms()->add_arms();
    arm.set_armid(armId);
    arm.set_wid(account_.last_arm_wid());
    // The star starts from the arm's definition, which must exist for the id.
    arm.set_star(rowOf(db::armDef, armId).star);
    // Arms that come back from a consumed card do not pass through here, so they are not counted
    // again.
    record(Deed::GetArm, armId);
    return arm;
}

cs::ArmRecord Player::takeArm(int64_t wid) {
    auto& arms = *account_.mutable_arms()->mutable_arms();
    const auto found = findByWid(arms, wid);
    if (found == arms.end()) refuse("找不到這件裝備");
    // Copied first, since erasing destroys the record in the bag.
    cs::ArmRecord arm = *found;
    arms.erase(found);
    return arm;
}

// `mutable_teams` adds no entries, so the account must already hold all the campaign teams.
cs::TeamRecord& Player::team(int index) {
    if (index < 0 || index >= kCampaignTeams) refuse(kBadRequestTip);
    return *account_.mutable_teams()->mutable_teams(index);
}

// Follows the order of the team's list. A member whose card is gone is refused by `card`.
std::vector<cs::CardRecord*> Player::teamCards(int index) {
    std::vector<cs::CardRecord*> cards;
    for (const cs::TeamCard& member : team(index).teamcards()) cards.push_back(&card(member.wid()));
    return cards;
}

int Player::teamOf(int64_t wid) {
    for (int index = 0; index < kCampaignTeams; ++index) {
        const auto& members = team(index).teamcards();
        if (findByWid(members, wid) != members.end()) return index;
    }
    return -1;
}

// Normal sections are passed in order of their ids, so the frontier settles them: with it at 5,
// section 4 has been passed, and 5 only once its boss is dead. Elite sections are listed one by
// one.
bool Player::hasPassed(int sectionId) {
    const cs::SectionProgress& frontier = account_.frontier();
    return sectionId < frontier.currsectionid() || (sectionId == frontier.currsectionid() && frontier.isbossdie()) ||
           contains(account_.elite_passed(), sectionId);
}

// The first record of a deed and subject creates its entry; later ones add to the three totals,
// which move together.
void Player::record(Deed deed, int subject, int64_t times) {
    state::DeedCount* count = findCount(account_, deed, subject);
    if (!count) {
        count = account_.add_deeds();
        count->set_deed(static_cast<int>(deed));
        count->set_subject(subject);
    }
    count->set_ever(count->ever() + times);
    count->set_today(count->today() + times);
    count->set_this_week(count->this_week() + times);
    // Keeps the total over all subjects: 3 kills of monster 7 add 3 under subject 7 and 3 under
    // subject 0. The inner call has subject 0, so it goes no deeper.
    if (subject != 0) record(deed, 0, times);
}

// Only reads: a deed that has not been recorded counts as 0 and gets no entry.
int64_t Player::count(Deed deed, int subject, Period period) {
    const state::DeedCount* count = findCount(account_, deed, subject);
    if (!count) return 0;
    if (period == Period::Ever) return count->ever();
    return period == Period::Today ? count->today() : count->this_week();
}

}  // namespace devserver
