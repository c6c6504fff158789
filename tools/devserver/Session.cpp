/*
 * Keeps the client in step by comparing what it was last told with the present state and queuing
 * the difference. The last told state is held as serialized bytes, so a changed record is one
 * whose bytes differ. The `told` methods set that baseline without sending; the `push` methods
 * send against it, then move it forward, and do nothing while there is no baseline. Frames gather
 * in `frames_` in sending order until `takeFrames` empties it.
 */
#include "devserver/Session.h"

#include <iterator>
#include <utility>

#include "devserver/Messages.h"
#include "proto/cards.pb.h"
#include "proto/equipment.pb.h"

namespace devserver {

namespace {

// Of two records with the same wid the first stays, since `emplace` does not overwrite.
template <class List>
std::map<int64_t, std::string> encodeByWid(const List& records) {
    std::map<int64_t, std::string> encoded;
    for (const auto& record : records) encoded.emplace(record.wid(), record.SerializeAsString());
    return encoded;
}

template <class Record>
Record decode(const std::string& bytes) {
    Record record;
    record.ParseFromString(bytes);
    return record;
}

cs::CsCardInfoChgRes cardChange(int op, const cs::CardRecord& card) {
    cs::CsCardInfoChgRes change;
    change.set_op(op);
    *change.mutable_card() = card;
    return change;
}

cs::CsArmInfoChgRes armChange(int op, const cs::ArmRecord& arm) {
    cs::CsArmInfoChgRes change;
    change.set_op(op);
    *change.mutable_arm() = arm;
    return change;
}

/// The arms of `records` that `others` does not hold unchanged.
std::vector<cs::ArmRecord> armsMissingFrom(const std::map<int64_t, std::string>& others,
                                           const std::map<int64_t, std::string>& records) {
    std::vector<cs::ArmRecord> arms;
    for (const auto& [wid, bytes] : records) {
        const auto other = others.find(wid);
        // An arm altered in place counts as missing in both directions: its old bytes when asked
        // one way, its new bytes the other.
        if (other == others.end() || other->second != bytes) arms.push_back(decode<cs::ArmRecord>(bytes));
    }
    return arms;
}

}  // namespace

void Session::send(const google::protobuf::Message& message) {
    frames_.push_back(frameOf(message));
}

std::vector<std::string> Session::takeFrames() {
    return std::exchange(frames_, {});
}

void Session::resend(std::vector<std::string> frames) {
    // With c queued, resending a and b leaves a, b, c.
    frames_.insert(frames_.begin(), std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
}

void Session::toldRole(const cs::BaseInfo& base) {
    role_ = base.SerializeAsString();
}

void Session::toldBags(const cs::CardBag& cards, const cs::ArmBag& arms) {
    knowsBags_ = true;
    cards_ = encodeByWid(cards.cards());
    arms_ = encodeByWid(arms.arms());
}

void Session::pushRole(const cs::BaseInfo& base) {
    if (!role_ || *role_ == base.SerializeAsString()) return;
    cs::CsRoleInfoChgRes change;
    *change.mutable_baseinfo() = base;
    send(change);
    toldRole(base);
}

void Session::pushCards(const cs::CardBag& bag) {
    if (!knowsBags_) return;
    Records now = encodeByWid(bag.cards());
    for (const auto& [wid, bytes] : cards_) {
        // The bag no longer has the card, so the message carries it as last told, decoded from the
        // baseline.
        if (!now.contains(wid)) send(cardChange(cs::CsCardInfoChgRes::REMOVE, decode<cs::CardRecord>(bytes)));
    }
    for (const cs::CardRecord& card : bag.cards()) {
        const auto told = cards_.find(card.wid());
        if (told == cards_.end()) {
            send(cardChange(cs::CsCardInfoChgRes::ADD, card));
        } else if (told->second != now[card.wid()]) {
            send(cardChange(cs::CsCardInfoChgRes::CHANGE, card));
        }
    }
    cards_ = std::move(now);
}

void Session::pushArms(const cs::ArmBag& bag) {
    if (!knowsBags_) return;
    Records now = encodeByWid(bag.arms());
    const auto left = armsMissingFrom(now, arms_);
    const auto came = armsMissingFrom(arms_, now);
    // One arm gone and one come is a single exchange, with the new arm in `arm` and the old in
    // `swap`. Told {1:a, 2:b} and now {1:a, 2:c}, the client gets one CHGARM; had arm 1 changed
    // too, it would get two REMOVEs, then two ADDs.
    if (left.size() == 1 && came.size() == 1) {
        auto exchange = armChange(cs::CsArmInfoChgRes::CHGARM, came.front());
        *exchange.mutable_swap() = left.front();
        send(exchange);
    } else {
        for (const auto& arm : left) send(armChange(cs::CsArmInfoChgRes::REMOVE, arm));
        for (const auto& arm : came) send(armChange(cs::CsArmInfoChgRes::ADD, arm));
    }
    arms_ = std::move(now);
}

}  // namespace devserver
