#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "db/Reward.h"
#include "devserver/AccountKind.h"
#include "devserver/Calendar.h"
#include "devserver/Deed.h"
#include "devserver/Money.h"
#include "devserver/Refusal.h"
#include "devserver/SavedState.h"
#include "devserver/state/account.pb.h"
#include "engine/base/Random.h"

namespace devserver {

class Session;
class World;

inline constexpr int kTeams = 5;
inline constexpr int kCampaignTeams = 4;  ///< the fifth stays empty: its number is the arena's
inline constexpr int kTeamSize = 6;

/// Whether a list, such as a repeated field of claimed ids, holds the value.
template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// One account for the length of one request or hook. Change its state freely: the client is told what differs, and
/// everything is saved at the end, or undone by a refusal. No reference that it gives out outlives it.
class Player {
public:
    Player(World& world, SavedState& saved, Session& session);

    /// Seconds on the server's clock.
    int64_t now() const { return now_; }
    engine::Random& random();

    state::Account& account() { return account_; }
    cs::BaseInfo& base() { return *account_.mutable_base(); }
    /// A feature's own state: any message of state/*.proto.
    template <class State>
    State& state() {
        return saved_.get<State>();
    }
    google::protobuf::Message& state(const google::protobuf::Message& prototype) { return saved_.open(prototype); }
    /// State that all accounts share.
    template <class State>
    State& shared() {
        return sharedState().get<State>();
    }

    // Talking to the client.

    /// Pushes the changes so far, then sends the message.
    void answer(const google::protobuf::Message& message);
    /// Sends the message ahead of any changes that are not pushed yet.
    void send(const google::protobuf::Message& message);
    /// Cards, then arms, then the player's values. What is left at the end of the request is pushed then.
    void pushChanges();
    void pushCards();
    void pushArms();
    void pushRole();
    void tip(const std::string& text);
    /// The answer to send, just as it is, if the request is refused from here on.
    void ifRefused(const google::protobuf::Message& failure);
    const google::protobuf::Message* failure() const { return failure_.get(); }
    /// False until the role detail is sent. An answer pushed before that would advance the client's loading chain.
    bool loaded() const;
    Session& session() { return session_; }

    // Money and items, by `MoneyType`. Paying refuses what the player cannot afford.

    int64_t stock(int moneyType);
    void pay(int moneyType, int64_t amount);
    void earn(int moneyType, int64_t amount);
    void payTili(int points);
    /// May go above the cap.
    void earnTili(int points);
    void earnExp(int exp);
    /// Skips empty slots.
    void grant(std::span<const db::Reward> rewards);
    void grant(const db::Reward& reward);

    // Cards and arms. References stay good while others are added or removed.

    /// Refuses a world id that the player does not own.
    cs::CardRecord& card(int64_t wid);
    cs::CardRecord* findCard(int64_t wid);
    bool hasRoomForCards(int count = 1);
    /// Refuses when the bag is full.
    cs::CardRecord& grantCard(int cardId, int level = 1);
    /// Enters a kind of card in the book, as `grantCard` does.
    void addToBook(int cardId);
    /// Uses a card up and returns her arms to the bag. Refuses one that a team or a feature holds.
    void consumeCard(int64_t wid);

    bool hasRoomForArms(int count = 1);
    /// Refuses when the bag is full.
    cs::ArmRecord& grantArm(int armId);
    /// Takes an arm out of the bag; refuses one that is not in it.
    cs::ArmRecord takeArm(int64_t wid);

    /// Teams count from 0 here. Refuses an index that is no campaign team's.
    cs::TeamRecord& team(int index);
    std::vector<cs::CardRecord*> teamCards(int index);
    /// The index of the campaign team that holds the card, or -1.
    int teamOf(int64_t wid);

    // Progress.

    /// For normal and elite sections alike.
    bool hasPassed(int sectionId);
    void record(Deed deed, int subject = 0, int64_t times = 1);
    /// Subject 0 counts them all.
    int64_t count(Deed deed, int subject = 0, Period period = Period::Ever);

private:
    SavedState& sharedState();

    World& world_;
    SavedState& saved_;
    Session& session_;
    state::Account& account_;
    int64_t now_;
    std::unique_ptr<google::protobuf::Message> failure_;
};

}  // namespace devserver
