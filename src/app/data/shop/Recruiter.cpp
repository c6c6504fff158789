/*
 * Prices the ways of recruiting, says why a draw is refused, and matches answers to the draws
 * asked for. `onGetCardReq` counts a request under its kind, and `takeAnswer` takes one off that
 * count when an answer arrives. `onDrawn` passes on only answers that `takeAnswer` accepts and
 * that succeeded. `onGetCardReq` does not call `refusal`, so callers have to ask it first.
 */
#include "app/data/shop/Recruiter.h"

#include <algorithm>

#include "app/data/Rows.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/PlayerRecord.h"
#include "app/net/Net.h"
#include "config/Message.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "proto/shop.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

/// Rows of `commDictDef`.
namespace RecruitCostKey {
constexpr int VIP = 14;
constexpr int GOLD = 15;
constexpr int DIAMOND = 16;
constexpr int TENDIAMOND = 17;
}  // namespace RecruitCostKey

constexpr int kCardsOfTenDraw = 10;
/// Beyond any purse, and safe from overflow whatever the base cost.
constexpr int kMostDoublings = 32;

}  // namespace

std::vector<RecruitedCard> recruitedCards(const cs::AwardRes& answer) {
    std::vector<RecruitedCard> cards;
    for (const cs::AwardOne& entry : answer.one()) {
        if (entry.isarm() != 0) {
            logLine("The draw gave arm {}, which has no reveal", entry.id());
        } else if (reportedRow(db::cardDef, entry.id())) {
            cards.push_back({entry.id(), entry.wid()});
        }
    }
    return cards;
}

// A base of 1000 gold costs 8000 after three gold draws. The base is widened to 64 bits before the
// shift, and the clamp also keeps out a negative count, for which a shift is undefined.
int64_t Recruiter::cost(RecruitKind kind) const {
    switch (kind) {
        case RecruitKind::GOLD:
            return int64_t{db::constant(RecruitCostKey::GOLD)}
                   << std::clamp(record_.moneyRecruitCount, 0, kMostDoublings);
        case RecruitKind::DIAMOND_ONE: return db::constant(RecruitCostKey::DIAMOND);
        case RecruitKind::DIAMOND_TEN: return db::constant(RecruitCostKey::TENDIAMOND);
        case RecruitKind::FREE:
        case RecruitKind::VIP: break;
    }
    return 0;
}

std::optional<std::string> Recruiter::refusal(RecruitKind kind) const {
    using enum RecruitKind;
    const int drawn = kind == DIAMOND_TEN ? kCardsOfTenDraw : 1;
    // A draw that exactly fills the bag passes: with room for 100, a ten-draw is allowed at 90 and
    // refused at 91.
    if (cards_.getMaxSlot() + drawn > cards_.getMaxGridNum()) return std::string(MESSAGE_TIPS::CARD_NOT_CONTAIN_MORE);
    if (kind == GOLD) return record_.refusalToPay(MoneyType::kGold, cost(kind));
    if (kind == VIP && record_.vip < db::constant(RecruitCostKey::VIP))
        return std::string(MESSAGE_TIPS::VIP_NOT_ENOUTH);
    if (kind == DIAMOND_ONE || kind == DIAMOND_TEN) {
        return record_.refusalToPay(MoneyType::kDiamond, cost(kind), MESSAGE_TIPS::NOT_ENOUTH_DIAMOND_NO_RECRUIT);
    }
    return std::nullopt;
}

void Recruiter::onGetCardReq(RecruitKind kind) {
    auto request = getMsgInfo(MSG_TYPE::AWARD_REQ);
    request.set_msgtype(static_cast<int>(kind));
    net_.send(MSG_TYPE::AWARD_REQ, request);
    ++awaited_[kind];
}

// The handler captures `this`, so the recruiter must outlive the subscription.
Subscription Recruiter::onDrawn(std::function<void(const RecruitDraw&)> show) {
    return net_.addEvent(MSG_TYPE::AWARD_RES, [this, show = std::move(show)](const cs::AwardRes& answer) {
        // Comes before the check for failure, so that a failed draw ends its wait too. The counts
        // are shared, so with several subscriptions one awaited draw reaches just one of them.
        if (!takeAnswer(answer)) return;
        if (answer.succ() != 0) {
            logLine("AWARD_RES of kind {} failed with code {}", answer.msgtype(), answer.succ());
            return;
        }
        show({static_cast<RecruitKind>(answer.msgtype()), recruitedCards(answer)});
    });
}

bool Recruiter::takeAnswer(const cs::AwardRes& answer) {
    // Uses `find` rather than `[]`, so a kind that was never requested adds no entry.
    const auto awaited = awaited_.find(static_cast<RecruitKind>(answer.msgtype()));
    if (awaited == awaited_.end() || awaited->second == 0) return false;
    --awaited->second;
    return true;
}

}  // namespace game
