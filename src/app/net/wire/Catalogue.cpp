/*
 * Keeps a constant table that ties each message id to its text key and to a function returning the
 * default instance of its protobuf class. Lookups by id share one binary search, while lookups by
 * key or by message type scan from the front. Decoding uses the id lookup as well: it takes the
 * prototype, makes a new message of the same class and parses the body into that. The table is
 * fixed at compile time, so no setup call has to come first.
 */
#include "app/net/wire/Catalogue.h"

#include <algorithm>

#include "proto/arena.pb.h"
#include "proto/campaign.pb.h"
#include "proto/cards.pb.h"
#include "proto/common.pb.h"
#include "proto/equipment.pb.h"
#include "proto/explore.pb.h"
#include "proto/forge.pb.h"
#include "proto/growth.pb.h"
#include "proto/guide.pb.h"
#include "proto/hub.pb.h"
#include "proto/login.pb.h"
#include "proto/manor.pb.h"
#include "proto/rewards.pb.h"
#include "proto/shop.pb.h"
#include "proto/team.pb.h"

namespace game {

namespace {

using enum MSG_TYPE;

// Gives each generated class a plain function of one common signature, which the table can store
// as a pointer. The default instance is fetched when the function is called, not when the table is
// built, and that lets the table be constexpr. Protobuf owns the instance; callers must not delete
// it.
template <class Body>
const google::protobuf::Message& body() {
    return Body::default_instance();
}

// A new row belongs where its enum value falls, not beside a related name. Key and class are
// written separately because one does not follow from the other: NAME_CHG_REQ carries cs::NameReq
// and FORGE_REQ carries cs::ArmMachiningReq. A nullptr row still gives its id a key for log lines,
// but such an id has no prototype and cannot be decoded.
constexpr CatalogueEntry kEntries[] = {
    {DIR_REQ, "DIR_REQ", body<cs::DirReq>},
    {DIR_RES, "DIR_RES", body<cs::DirRes>},
    {AUTH_REQ, "AUTH_REQ", body<cs::AuthReq>},
    {AUTH_RES, "AUTH_RES", body<cs::AuthRes>},
    {LOGIN_REQ, "LOGIN_REQ", body<cs::LoginReq>},
    {LOGIN_RES, "LOGIN_RES", body<cs::LoginRes>},
    {AUTH_TEST_REQ, "AUTH_TEST_REQ", nullptr},
    {SYS_TIP, "SYS_TIP", body<cs::CsSysTip>},
    {HEART_REQ, "HEART_REQ", body<cs::CsHeartReq>},
    {HEART_RES, "HEART_RES", body<cs::CsHeartRes>},
    {TOLLGATE_REQ, "TOLLGATE_REQ", body<cs::CsTollgateReq>},
    {TOLLGATE_RES, "TOLLGATE_RES", body<cs::CsTollgateRes>},
    {TEAM_REQ, "TEAM_REQ", body<cs::CsTeamChgReq>},
    {TEAM_RES, "TEAM_RES", body<cs::CsTeamChgRes>},
    {CARD_INFO_CHG, "CARD_INFO_CHG", body<cs::CsCardInfoChgRes>},
    {ROLE_INFO_CHG, "ROLE_INFO_CHG", body<cs::CsRoleInfoChgRes>},
    {ARM_INFO_CHG, "ARM_INFO_CHG", body<cs::CsArmInfoChgRes>},
    {CHAT_REQ, "CHAT_REQ", body<cs::CsChatReq>},
    {CARD_SEARCH_REQ, "CARD_SEARCH_REQ", body<cs::CsCardSearchReq>},
    {CARD_SEARCH_RES, "CARD_SEARCH_RES", body<cs::CsCardSearchRes>},
    {ARM_SEARCH_REQ, "ARM_SEARCH_REQ", body<cs::CsArmSearchReq>},
    {ARM_SEARCH_RES, "ARM_SEARCH_RES", body<cs::CsArmSearchRes>},
    {CARD_STAR_UP_REQ, "CARD_STAR_UP_REQ", body<cs::CsCardStarUpReq>},
    {CARD_STAR_UP_RES, "CARD_STAR_UP_RES", body<cs::CsCardStarUpRes>},
    {CARD_STREN_REQ, "CARD_STREN_REQ", body<cs::CsCardStrenReq>},
    {CARD_STREN_RES, "CARD_STREN_RES", body<cs::CsCardStrenRes>},
    {CARD_TRAINING_REQ, "CARD_TRAINING_REQ", body<cs::CsCardTrainingReq>},
    {CARD_TRAINING_RES, "CARD_TRAINING_RES", body<cs::CsCardTrainingRes>},
    {CARD_CURE_REQ, "CARD_CURE_REQ", body<cs::CsCardCureReq>},
    {CARD_CURE_RES, "CARD_CURE_RES", body<cs::CsCardCureRes>},
    {CARD_SKILL_UP_REQ, "CARD_SKILL_UP_REQ", nullptr},
    {CARD_SKILL_UP_RES, "CARD_SKILL_UP_RES", nullptr},
    {ARM_REQ, "ARM_REQ", body<cs::CsArmReq>},
    {ARM_RES, "ARM_RES", body<cs::CsArmRes>},
    {ROLE_DETAIL_INFO_REQ, "ROLE_DETAIL_INFO_REQ", body<cs::DetailInfoReq>},
    {ROLE_DETAIL_INFO_RES, "ROLE_DETAIL_INFO_RES", body<cs::DetailInfoRes>},
    {PLOY_SECTION_INFO_REQ, "PLOY_SECTION_INFO_REQ", body<cs::PloySectionInfoReq>},
    {PLOY_SECTION_INFO_RES, "PLOY_SECTION_INFO_RES", body<cs::PloySectionInfoRes>},
    {SELECT_CAMP_REQ, "SELECT_CAMP_REQ", body<cs::SelectCampReq>},
    {SELECT_CAMP_RES, "SELECT_CAMP_RES", body<cs::SelectCampRes>},
    {TASK_REQ, "TASK_REQ", body<cs::TaskReq>},
    {TASK_RES, "TASK_RES", body<cs::TaskRes>},
    {AWARD_REQ, "AWARD_REQ", body<cs::AwardReq>},
    {AWARD_RES, "AWARD_RES", body<cs::AwardRes>},
    {GRID_CHG_NOTIFY, "GRID_CHG_NOTIFY", nullptr},
    {MAIL_REQ, "MAIL_REQ", nullptr},
    {MAIL_RES, "MAIL_RES", nullptr},
    {SHOP_REQ, "SHOP_REQ", body<cs::ShopReq>},
    {SHOP_RES, "SHOP_RES", body<cs::ShopRes>},
    {JJC_REQ, "JJC_REQ", body<cs::JjcReq>},
    {JJC_RES, "JJC_RES", body<cs::JjcRes>},
    {SIGNIN_REQ, "SIGNIN_REQ", body<cs::SigninReq>},
    {SIGNIN_RES, "SIGNIN_RES", body<cs::SigninRes>},
    {NAME_CHG_REQ, "NAME_CHG_REQ", body<cs::NameReq>},
    {NAME_CHG_RES, "NAME_CHG_RES", body<cs::NameRes>},
    {FORGE_REQ, "FORGE_REQ", body<cs::ArmMachiningReq>},
    {FORGE_RES, "FORGE_RES", body<cs::ArmMachiningRes>},
    {CARD_STUNT_REQ, "CARD_STUNT_REQ", body<cs::CardStuntReq>},
    {CARD_STUNT_RES, "CARD_STUNT_RES", body<cs::CardStuntRes>},
    {CARD_XL_REQ, "CARD_XL_REQ", body<cs::CardXlReq>},
    {CARD_XL_RES, "CARD_XL_RES", body<cs::CardXlRes>},
    {CARD_ACTIVE_REQ, "CARD_ACTIVE_REQ", body<cs::CardActiveReq>},
    {CARD_ACTIVE_RES, "CARD_ACTIVE_RES", body<cs::CardActiveRes>},
    {JUDGE_REQ, "JUDGE_REQ", body<cs::JudgeReq>},
    {JUDGE_RES, "JUDGE_RES", body<cs::JudgeRes>},
    {RISK_REQ, "RISK_REQ", body<cs::RiskReq>},
    {RISK_RES, "RISK_RES", body<cs::RiskRes>},
    {SEEK_REQ, "SEEK_REQ", body<cs::SeekReq>},
    {SEEK_RES, "SEEK_RES", body<cs::SeekRes>},
    {TUJIAN_REQ, "TUJIAN_REQ", body<cs::TujianReq>},
    {TUJIAN_RES, "TUJIAN_RES", body<cs::TujianRes>},
    {TILI_ACTION_REQ, "TILI_ACTION_REQ", body<cs::TiliActionReq>},
    {TILI_ACTION_RES, "TILI_ACTION_RES", body<cs::TiliActionRes>},
    {MONTH_CARD_REQ, "MONTH_CARD_REQ", body<cs::MonthCardReq>},
    {MONTH_CARD_RES, "MONTH_CARD_RES", body<cs::MonthCardRes>},
    {LEVELUP_REWARD_REQ, "LEVELUP_REWARD_REQ", body<cs::LevelupRewardReq>},
    {LEVELUP_REWARD_RES, "LEVELUP_REWARD_RES", body<cs::LevelupRewardRsp>},
    {CLIENT_EXTEND_REQ, "CLIENT_EXTEND_REQ", body<cs::ClientExtendReq>},
    {CLIENT_EXTEND_RES, "CLIENT_EXTEND_RES", body<cs::ClientExtendRes>},
    {CHARGE_ORDER_REQ, "CHARGE_ORDER_REQ", body<cs::ChargeOrderReq>},
    {CHARGE_ORDER_RSP, "CHARGE_ORDER_RSP", body<cs::ChargeOrderRsp>},
    {ACTIVITY_REQ, "ACTIVITY_REQ", body<cs::ActivityReq>},
    {ACTIVITY_RSP, "ACTIVITY_RSP", body<cs::ActivityRsp>},
    {SCORE_SHOP_REQ, "SCORE_SHOP_REQ", body<cs::ScoreShopReq>},
    {SCORE_SHOP_RSP, "SCORE_SHOP_RSP", body<cs::ScoreShopRsp>},
    {CARD_EVOLVE_REQ, "CARD_EVOLVE_REQ", body<cs::CardEvolveReq>},
    {CARD_EVOLVE_RSP, "CARD_EVOLVE_RSP", body<cs::CardEvolveRsp>},
    {MANOR_REQ, "MANOR_REQ", body<cs::ManorReq>},
    {MANOR_RSP, "MANOR_RSP", body<cs::ManorRsp>},
    {REG_TASK_REQ, "REG_TASK_REQ", body<cs::RegTaskReq>},
    {REG_TASK_RSP, "REG_TASK_RSP", body<cs::RegTaskRsp>},
    {FUND_REQ, "FUND_REQ", body<cs::FundReq>},
    {FUND_RSP, "FUND_RSP", body<cs::FundRsp>},
    {REGISTER_INFO_REQ, "REGISTER_INFO_REQ", body<cs::RegisterInfoReq>},
    {REGISTER_INFO_RSP, "REGISTER_INFO_RSP", body<cs::RegisterInfoRsp>},
};
// The binary search in entryOf relies on this order; without the check, a misplaced row could make
// lookups miss ids that are present. Equal neighbours pass the check, and the search would then
// find the first of them.
static_assert(std::ranges::is_sorted(kEntries, {}, &CatalogueEntry::id));

// Serves searches by something other than the id, for which the table is not sorted, so it tests
// row after row. If several rows match, the lowest id wins.
template <class Test>
std::optional<MSG_TYPE> firstId(Test test) {
    const auto found = std::ranges::find_if(kEntries, test);
    return found == std::end(kEntries) ? std::nullopt : std::optional(found->id);
}

// The pointer leads into the static table, so it stays valid for the whole run and is not to be
// freed.
const CatalogueEntry* entryOf(MSG_TYPE id) {
    const auto found = std::ranges::lower_bound(kEntries, id, {}, &CatalogueEntry::id);
    // lower_bound gives the first row whose id is not smaller, which need not be a match. With ids
    // 10 and 20 in a table, asking for 15 lands on 20, and asking for 25 lands on the end. The end
    // is tested first because it must not be dereferenced.
    return found != std::end(kEntries) && found->id == id ? found : nullptr;
}

}  // namespace

// The span views the table itself and copies nothing, so callers may keep it.
std::span<const CatalogueEntry> catalogue() {
    return kEntries;
}

// Works for ids without a message too: MAIL_REQ gives "MAIL_REQ" here, while MSG_NAME gives an
// empty view for it. The text is a literal and outlives any caller.
std::string_view msgKey(MSG_TYPE id) {
    const CatalogueEntry* entry = entryOf(id);
    return entry ? entry->key : std::string_view();
}

std::string_view MSG_NAME(MSG_TYPE id) {
    const auto* prototype = msgPrototype(id);
    if (!prototype) return {};
    // This is the short name without the package, so DIR_REQ gives "DirReq" and not "cs.DirReq".
    // The view points into the descriptor of a generated class, not into a temporary.
    return prototype->GetDescriptor()->name();
}

// Folds two cases into null: an id that is not in the table, and one whose row has no message. The
// result is the shared default instance, so code that wants to fill a message must call New() on
// it, as decodeMsg does.
const google::protobuf::Message* msgPrototype(MSG_TYPE id) {
    const CatalogueEntry* entry = entryOf(id);
    return entry && entry->prototype ? &entry->prototype() : nullptr;
}

// The key must match exactly, including case.
std::optional<MSG_TYPE> msgTypeOf(std::string_view key) {
    return firstId([key](const CatalogueEntry& entry) { return entry.key == key; });
}

// Compares descriptors by address, which works because a generated class has a single descriptor.
// A dynamic message built from another pool matches nothing, even if its type has the same name.
// Rows without a prototype are passed over before the call through the pointer.
std::optional<MSG_TYPE> msgTypeOf(const google::protobuf::Message& message) {
    return firstId([type = message.GetDescriptor()](const CatalogueEntry& entry) {
        return entry.prototype && entry.prototype().GetDescriptor() == type;
    });
}

std::unique_ptr<google::protobuf::Message> decodeMsg(MSG_TYPE id, std::string_view body) {
    const auto* prototype = msgPrototype(id);
    if (!prototype) return nullptr;
    // New() makes an empty message of the prototype's concrete class, although the static type
    // here is just Message. The caller becomes its owner.
    std::unique_ptr<google::protobuf::Message> message(prototype->New());
    // An empty body is not a failure in itself: it parses to a message with no field set, unless
    // the type has required fields. On failure the half-filled message is freed on return.
    if (!message->ParseFromArray(body.data(), static_cast<int>(body.size()))) return nullptr;
    return message;
}

}  // namespace game
