/*
 * Ties each message id to its key text and, where it has a body class, to that class's default
 * instance. Lookups by id use binary search over one constant table sorted by id, while lookups by
 * key or by message type scan it from the front. Decoding goes from id to table entry to default
 * instance, which then makes the fresh message that the bytes are parsed into. The table is fixed
 * at compile time and nothing here changes it.
 */
#include "wire/Catalogue.h"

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

// Chosen for typed keys. A `TemplateKey` also lands here, since `Body` is deduced through its base
// class and that conversion ranks above the one to a bare `MsgId`.
template <class Body>
constexpr CatalogueEntry entry(MsgKey<Body> key, std::string_view name) {
    // The lambda captures nothing, so it converts to a plain function pointer. The default
    // instance is fetched only when the pointer is called, which lets the table itself be
    // constexpr.
    return {key, name, []() -> const google::protobuf::Message& { return Body::default_instance(); }};
}

// A bare `MsgId` gives no `Body` to deduce, so it falls to this overload and gets a null
// prototype, as `AUTH_TEST_REQ` does.
constexpr CatalogueEntry entry(MsgId id, std::string_view name) {
    return {id, name, nullptr};
}

// A new message needs a line here as well as its constant in `MSG_TYPE`, at the place its id
// demands. Without the line, lookups treat the id as unknown and its body can't be decoded. Ids
// must stay distinct, because a search by id reaches just the first of two equal ones.
constexpr CatalogueEntry kEntries[] = {
    entry(MSG_TYPE::DIR_REQ, "DIR_REQ"),
    entry(MSG_TYPE::DIR_RES, "DIR_RES"),
    entry(MSG_TYPE::AUTH_REQ, "AUTH_REQ"),
    entry(MSG_TYPE::AUTH_RES, "AUTH_RES"),
    entry(MSG_TYPE::LOGIN_REQ, "LOGIN_REQ"),
    entry(MSG_TYPE::LOGIN_RES, "LOGIN_RES"),
    entry(MSG_TYPE::AUTH_TEST_REQ, "AUTH_TEST_REQ"),
    entry(MSG_TYPE::SYS_TIP, "SYS_TIP"),
    entry(MSG_TYPE::HEART_REQ, "HEART_REQ"),
    entry(MSG_TYPE::HEART_RES, "HEART_RES"),
    entry(MSG_TYPE::TOLLGATE_REQ, "TOLLGATE_REQ"),
    entry(MSG_TYPE::TOLLGATE_RES, "TOLLGATE_RES"),
    entry(MSG_TYPE::TEAM_REQ, "TEAM_REQ"),
    entry(MSG_TYPE::TEAM_RES, "TEAM_RES"),
    entry(MSG_TYPE::CARD_INFO_CHG, "CARD_INFO_CHG"),
    entry(MSG_TYPE::ROLE_INFO_CHG, "ROLE_INFO_CHG"),
    entry(MSG_TYPE::ARM_INFO_CHG, "ARM_INFO_CHG"),
    entry(MSG_TYPE::CHAT_REQ, "CHAT_REQ"),
    entry(MSG_TYPE::CARD_SEARCH_REQ, "CARD_SEARCH_REQ"),
    entry(MSG_TYPE::CARD_SEARCH_RES, "CARD_SEARCH_RES"),
    entry(MSG_TYPE::ARM_SEARCH_REQ, "ARM_SEARCH_REQ"),
    entry(MSG_TYPE::ARM_SEARCH_RES, "ARM_SEARCH_RES"),
    entry(MSG_TYPE::CARD_STAR_UP_REQ, "CARD_STAR_UP_REQ"),
    entry(MSG_TYPE::CARD_STAR_UP_RES, "CARD_STAR_UP_RES"),
    entry(MSG_TYPE::CARD_STREN_REQ, "CARD_STREN_REQ"),
    entry(MSG_TYPE::CARD_STREN_RES, "CARD_STREN_RES"),
    entry(MSG_TYPE::CARD_TRAINING_REQ, "CARD_TRAINING_REQ"),
    entry(MSG_TYPE::CARD_TRAINING_RES, "CARD_TRAINING_RES"),
    entry(MSG_TYPE::CARD_CURE_REQ, "CARD_CURE_REQ"),
    entry(MSG_TYPE::CARD_CURE_RES, "CARD_CURE_RES"),
    entry(MSG_TYPE::CARD_SKILL_UP_REQ, "CARD_SKILL_UP_REQ"),
    entry(MSG_TYPE::CARD_SKILL_UP_RES, "CARD_SKILL_UP_RES"),
    entry(MSG_TYPE::ARM_REQ, "ARM_REQ"),
    entry(MSG_TYPE::ARM_RES, "ARM_RES"),
    entry(MSG_TYPE::ROLE_DETAIL_INFO_REQ, "ROLE_DETAIL_INFO_REQ"),
    entry(MSG_TYPE::ROLE_DETAIL_INFO_RES, "ROLE_DETAIL_INFO_RES"),
    entry(MSG_TYPE::PLOY_SECTION_INFO_REQ, "PLOY_SECTION_INFO_REQ"),
    entry(MSG_TYPE::PLOY_SECTION_INFO_RES, "PLOY_SECTION_INFO_RES"),
    entry(MSG_TYPE::SELECT_CAMP_REQ, "SELECT_CAMP_REQ"),
    entry(MSG_TYPE::SELECT_CAMP_RES, "SELECT_CAMP_RES"),
    entry(MSG_TYPE::TASK_REQ, "TASK_REQ"),
    entry(MSG_TYPE::TASK_RES, "TASK_RES"),
    entry(MSG_TYPE::AWARD_REQ, "AWARD_REQ"),
    entry(MSG_TYPE::AWARD_RES, "AWARD_RES"),
    entry(MSG_TYPE::GRID_CHG_NOTIFY, "GRID_CHG_NOTIFY"),
    entry(MSG_TYPE::MAIL_REQ, "MAIL_REQ"),
    entry(MSG_TYPE::MAIL_RES, "MAIL_RES"),
    entry(MSG_TYPE::SHOP_REQ, "SHOP_REQ"),
    entry(MSG_TYPE::SHOP_RES, "SHOP_RES"),
    entry(MSG_TYPE::JJC_REQ, "JJC_REQ"),
    entry(MSG_TYPE::JJC_RES, "JJC_RES"),
    entry(MSG_TYPE::SIGNIN_REQ, "SIGNIN_REQ"),
    entry(MSG_TYPE::SIGNIN_RES, "SIGNIN_RES"),
    entry(MSG_TYPE::NAME_CHG_REQ, "NAME_CHG_REQ"),
    entry(MSG_TYPE::NAME_CHG_RES, "NAME_CHG_RES"),
    entry(MSG_TYPE::FORGE_REQ, "FORGE_REQ"),
    entry(MSG_TYPE::FORGE_RES, "FORGE_RES"),
    entry(MSG_TYPE::CARD_STUNT_REQ, "CARD_STUNT_REQ"),
    entry(MSG_TYPE::CARD_STUNT_RES, "CARD_STUNT_RES"),
    entry(MSG_TYPE::CARD_XL_REQ, "CARD_XL_REQ"),
    entry(MSG_TYPE::CARD_XL_RES, "CARD_XL_RES"),
    entry(MSG_TYPE::CARD_ACTIVE_REQ, "CARD_ACTIVE_REQ"),
    entry(MSG_TYPE::CARD_ACTIVE_RES, "CARD_ACTIVE_RES"),
    entry(MSG_TYPE::JUDGE_REQ, "JUDGE_REQ"),
    entry(MSG_TYPE::JUDGE_RES, "JUDGE_RES"),
    entry(MSG_TYPE::RISK_REQ, "RISK_REQ"),
    entry(MSG_TYPE::RISK_RES, "RISK_RES"),
    entry(MSG_TYPE::SEEK_REQ, "SEEK_REQ"),
    entry(MSG_TYPE::SEEK_RES, "SEEK_RES"),
    entry(MSG_TYPE::TUJIAN_REQ, "TUJIAN_REQ"),
    entry(MSG_TYPE::TUJIAN_RES, "TUJIAN_RES"),
    entry(MSG_TYPE::TILI_ACTION_REQ, "TILI_ACTION_REQ"),
    entry(MSG_TYPE::TILI_ACTION_RES, "TILI_ACTION_RES"),
    entry(MSG_TYPE::MONTH_CARD_REQ, "MONTH_CARD_REQ"),
    entry(MSG_TYPE::MONTH_CARD_RES, "MONTH_CARD_RES"),
    entry(MSG_TYPE::LEVELUP_REWARD_REQ, "LEVELUP_REWARD_REQ"),
    entry(MSG_TYPE::LEVELUP_REWARD_RES, "LEVELUP_REWARD_RES"),
    entry(MSG_TYPE::CLIENT_EXTEND_REQ, "CLIENT_EXTEND_REQ"),
    entry(MSG_TYPE::CLIENT_EXTEND_RES, "CLIENT_EXTEND_RES"),
    entry(MSG_TYPE::CHARGE_ORDER_REQ, "CHARGE_ORDER_REQ"),
    entry(MSG_TYPE::CHARGE_ORDER_RSP, "CHARGE_ORDER_RSP"),
    entry(MSG_TYPE::ACTIVITY_REQ, "ACTIVITY_REQ"),
    entry(MSG_TYPE::ACTIVITY_RSP, "ACTIVITY_RSP"),
    entry(MSG_TYPE::SCORE_SHOP_REQ, "SCORE_SHOP_REQ"),
    entry(MSG_TYPE::SCORE_SHOP_RSP, "SCORE_SHOP_RSP"),
    entry(MSG_TYPE::CARD_EVOLVE_REQ, "CARD_EVOLVE_REQ"),
    entry(MSG_TYPE::CARD_EVOLVE_RSP, "CARD_EVOLVE_RSP"),
    entry(MSG_TYPE::MANOR_REQ, "MANOR_REQ"),
    entry(MSG_TYPE::MANOR_RSP, "MANOR_RSP"),
    entry(MSG_TYPE::REG_TASK_REQ, "REG_TASK_REQ"),
    entry(MSG_TYPE::REG_TASK_RSP, "REG_TASK_RSP"),
    entry(MSG_TYPE::FUND_REQ, "FUND_REQ"),
    entry(MSG_TYPE::FUND_RSP, "FUND_RSP"),
    entry(MSG_TYPE::REGISTER_INFO_REQ, "REGISTER_INFO_REQ"),
    entry(MSG_TYPE::REGISTER_INFO_RSP, "REGISTER_INFO_RSP"),
};
// `entryOf` relies on this order for its binary search, so a line put in the wrong place stops the
// build.
static_assert(std::ranges::is_sorted(kEntries, {}, &CatalogueEntry::id));

// A linear scan, because the table is sorted by id and not by what these tests look at.
template <class Test>
std::optional<MsgId> firstId(Test test) {
    const auto found = std::ranges::find_if(kEntries, test);
    return found == std::end(kEntries) ? std::nullopt : std::optional(found->id);
}

const CatalogueEntry* entryOf(MsgId id) {
    // The search stops at the first id that is not smaller, which need not be the one wanted. For
    // 23 it lands on `CARD_STAR_UP_REQ` with 24, so the comparison below turns it into null; for
    // 300 it lands on the end, which must not be read.
    const auto found = std::ranges::lower_bound(kEntries, id, {}, &CatalogueEntry::id);
    return found != std::end(kEntries) && found->id == id ? found : nullptr;
}

}  // namespace

// The span covers a constant with static lifetime, so callers may keep it.
std::span<const CatalogueEntry> catalogue() {
    return kEntries;
}

// The text is a string literal from the table, so the view stays valid for the whole run.
std::string_view msgKey(MsgId id) {
    const CatalogueEntry* entry = entryOf(id);
    return entry ? entry->key : std::string_view();
}

// Comes from the body's descriptor and not from the key, and the two can differ in more than case:
// `FORGE_REQ` has the body class `ArmMachiningReq`.
std::string_view MSG_NAME(MsgId id) {
    const auto* prototype = msgPrototype(id);
    if (!prototype) return {};
    return prototype->GetDescriptor()->name();
}

// Null covers both an id missing from the table and one listed without a body. The instance is
// shared and must not be altered; `New` on it gives a message of one's own.
const google::protobuf::Message* msgPrototype(MsgId id) {
    const CatalogueEntry* entry = entryOf(id);
    return entry && entry->prototype ? &entry->prototype() : nullptr;
}

std::optional<MsgId> msgTypeOf(std::string_view key) {
    return firstId([key](const CatalogueEntry& entry) { return entry.key == key; });
}

// Descriptors are compared by address, which works because a generated class has a single one.
// Bare ids are passed over before their null prototype could be called.
std::optional<MsgId> msgTypeOf(const google::protobuf::Message& message) {
    return firstId([type = message.GetDescriptor()](const CatalogueEntry& entry) {
        return entry.prototype && entry.prototype().GetDescriptor() == type;
    });
}

std::unique_ptr<google::protobuf::Message> decodeMsg(MsgId id, std::string_view body) {
    const auto* prototype = msgPrototype(id);
    if (!prototype) return nullptr;
    std::unique_ptr<google::protobuf::Message> message(prototype->New());
    // An empty body is valid input and leaves the fields at their defaults, unless the schema has
    // required ones. The cast to int loses nothing for a body taken from a frame, which has at
    // most 65535 bytes.
    if (!message->ParseFromArray(body.data(), static_cast<int>(body.size()))) return nullptr;
    return message;
}

}  // namespace game
