#include "devserver/Session.h"

#include <utility>

#include "devserver/Messages.h"
#include "proto/cards.pb.h"
#include "proto/equipment.pb.h"

namespace devserver {

namespace {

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

void Session::toldRole(const cs::BaseInfo& base) {
    told_.role = base.SerializeAsString();
    changed_ = true;
}

void Session::toldBags(const cs::CardBag& cards, const cs::ArmBag& arms) {
    told_.knowsBags = true;
    told_.cards = encodeByWid(cards.cards());
    told_.arms = encodeByWid(arms.arms());
    changed_ = true;
}

void Session::delivered() {
    if (!std::exchange(changed_, false)) return;
    delivered_ = told_;
}

void Session::rewind() {
    told_ = delivered_;
    changed_ = false;
    frames_.clear();
}

void Session::pushRole(const cs::BaseInfo& base) {
    if (!told_.role || *told_.role == base.SerializeAsString()) return;
    cs::CsRoleInfoChgRes change;
    *change.mutable_baseinfo() = base;
    send(change);
    toldRole(base);
}

void Session::pushCards(const cs::CardBag& bag) {
    if (!told_.knowsBags) return;
    Records now = encodeByWid(bag.cards());
    Records& toldCards = told_.cards;
    for (const auto& [wid, bytes] : toldCards) {
        if (!now.contains(wid)) send(cardChange(cs::CsCardInfoChgRes::REMOVE, decode<cs::CardRecord>(bytes)));
    }
    for (const cs::CardRecord& card : bag.cards()) {
        const auto told = toldCards.find(card.wid());
        if (told == toldCards.end()) {
            send(cardChange(cs::CsCardInfoChgRes::ADD, card));
        } else if (told->second != now[card.wid()]) {
            send(cardChange(cs::CsCardInfoChgRes::CHANGE, card));
        }
    }
    changed_ = changed_ || now != toldCards;
    toldCards = std::move(now);
}

void Session::pushArms(const cs::ArmBag& bag) {
    if (!told_.knowsBags) return;
    Records now = encodeByWid(bag.arms());
    Records& toldArms = told_.arms;
    const auto left = armsMissingFrom(now, toldArms);
    const auto came = armsMissingFrom(toldArms, now);
    if (left.size() == 1 && came.size() == 1) {
        auto exchange = armChange(cs::CsArmInfoChgRes::CHGARM, came.front());
        *exchange.mutable_swap() = left.front();
        send(exchange);
    } else {
        for (const auto& arm : left) send(armChange(cs::CsArmInfoChgRes::REMOVE, arm));
        for (const auto& arm : came) send(armChange(cs::CsArmInfoChgRes::ADD, arm));
    }
    changed_ = changed_ || now != toldArms;
    toldArms = std::move(now);
}

}  // namespace devserver
