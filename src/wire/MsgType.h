/*
 * Gives each message a 16-bit id and, for those with a body, binds the id to the body's class at
 * compile time. Code that takes a typed key can deduce the class from it, while code that needs
 * just the number lets the key convert to a bare id. The constants feed the message catalogue,
 * where a typed key yields a prototype and a bare id yields none.
 */
#pragma once

#include <cstdint>

#include "wire/Declarations.h"

namespace game {

/// The message id of a frame header.
enum class MsgId : uint16_t {};

/// An id together with the class of its body. It converts to the bare id, also as a case label.
template <class Body>
struct MsgKey {
    // Explicit, so a loose number can't turn into a key unnoticed. `Body` serves only as a type
    // tag and no member uses it, so a forward declaration of the class is enough here.
    constexpr explicit MsgKey(uint16_t number) : id{number} {}
    // Left implicit on purpose of use: a switch over `MsgId` can name `MSG_TYPE::DIR_REQ`
    // directly, and constexpr is what makes it fit for a case label.
    constexpr operator MsgId() const { return id; }

    MsgId id;
};

/// The key of a request that starts from `getMsgInfo`.
template <class Body>
struct TemplateKey : MsgKey<Body> {
    using MsgKey<Body>::MsgKey;
};

/// Every message. An answer's id follows its request's. A bare `MsgId` has no body, so it is neither sent nor decoded.
struct MSG_TYPE {
    // The struct is only a scope for the constants and can't be created.
    MSG_TYPE() = delete;

    // These numbers travel in the frame header, so changing one changes what goes over the wire.
    // The braces reject a number that doesn't fit 16 bits while compiling.
    static constexpr MsgKey<cs::DirReq> DIR_REQ{1};
    static constexpr MsgKey<cs::DirRes> DIR_RES{2};
    static constexpr MsgKey<cs::AuthReq> AUTH_REQ{3};
    static constexpr MsgKey<cs::AuthRes> AUTH_RES{4};
    static constexpr MsgKey<cs::LoginReq> LOGIN_REQ{5};
    static constexpr MsgKey<cs::LoginRes> LOGIN_RES{6};
    // Without a body class, `msgPrototype` gives null for this id and `decodeMsg` refuses it,
    // though `msgKey` still knows its name.
    static constexpr MsgId AUTH_TEST_REQ{7};
    static constexpr MsgKey<cs::CsSysTip> SYS_TIP{8};
    static constexpr MsgKey<cs::CsHeartReq> HEART_REQ{9};
    static constexpr MsgKey<cs::CsHeartRes> HEART_RES{10};
    // `TemplateKey` adds no data; it differs from `MsgKey` in type alone. A function that asks for
    // a `TemplateKey` therefore turns down keys such as `DIR_REQ` at compile time.
    static constexpr TemplateKey<cs::CsTollgateReq> TOLLGATE_REQ{11};
    static constexpr MsgKey<cs::CsTollgateRes> TOLLGATE_RES{12};
    static constexpr TemplateKey<cs::CsTeamChgReq> TEAM_REQ{13};
    static constexpr MsgKey<cs::CsTeamChgRes> TEAM_RES{14};
    // This id and the next two carry `Res` classes but have no request in the list, so an id less
    // one is not always the matching request: 15 less one is `TEAM_RES`.
    static constexpr MsgKey<cs::CsCardInfoChgRes> CARD_INFO_CHG{15};
    static constexpr MsgKey<cs::CsRoleInfoChgRes> ROLE_INFO_CHG{16};
    static constexpr MsgKey<cs::CsArmInfoChgRes> ARM_INFO_CHG{17};
    // A request with no answer listed; the next id already belongs to another request.
    static constexpr TemplateKey<cs::CsChatReq> CHAT_REQ{18};
    static constexpr MsgKey<cs::CsCardSearchReq> CARD_SEARCH_REQ{19};
    static constexpr MsgKey<cs::CsCardSearchRes> CARD_SEARCH_RES{20};
    static constexpr TemplateKey<cs::CsArmSearchReq> ARM_SEARCH_REQ{21};
    static constexpr MsgKey<cs::CsArmSearchRes> ARM_SEARCH_RES{22};
    // 23 is skipped. Ids have gaps, so they must be looked up and not used as positions in the
    // catalogue.
    static constexpr TemplateKey<cs::CsCardStarUpReq> CARD_STAR_UP_REQ{24};
    static constexpr MsgKey<cs::CsCardStarUpRes> CARD_STAR_UP_RES{25};
    static constexpr TemplateKey<cs::CsCardStrenReq> CARD_STREN_REQ{26};
    static constexpr MsgKey<cs::CsCardStrenRes> CARD_STREN_RES{27};
    static constexpr MsgKey<cs::CsCardTrainingReq> CARD_TRAINING_REQ{28};
    static constexpr MsgKey<cs::CsCardTrainingRes> CARD_TRAINING_RES{29};
    static constexpr TemplateKey<cs::CsCardCureReq> CARD_CURE_REQ{30};
    static constexpr MsgKey<cs::CsCardCureRes> CARD_CURE_RES{31};
    // Both halves of this pair are bare ids. Giving one a body means changing its type to a key
    // here; the catalogue line then picks the other `entry` overload by itself.
    static constexpr MsgId CARD_SKILL_UP_REQ{32};
    static constexpr MsgId CARD_SKILL_UP_RES{33};
    static constexpr TemplateKey<cs::CsArmReq> ARM_REQ{34};
    static constexpr MsgKey<cs::CsArmRes> ARM_RES{35};
    static constexpr MsgKey<cs::DetailInfoReq> ROLE_DETAIL_INFO_REQ{36};
    static constexpr MsgKey<cs::DetailInfoRes> ROLE_DETAIL_INFO_RES{37};
    static constexpr TemplateKey<cs::PloySectionInfoReq> PLOY_SECTION_INFO_REQ{38};
    static constexpr MsgKey<cs::PloySectionInfoRes> PLOY_SECTION_INFO_RES{39};
    static constexpr TemplateKey<cs::SelectCampReq> SELECT_CAMP_REQ{40};
    static constexpr MsgKey<cs::SelectCampRes> SELECT_CAMP_RES{41};
    static constexpr TemplateKey<cs::TaskReq> TASK_REQ{42};
    static constexpr MsgKey<cs::TaskRes> TASK_RES{43};
    static constexpr TemplateKey<cs::AwardReq> AWARD_REQ{44};
    static constexpr MsgKey<cs::AwardRes> AWARD_RES{45};
    static constexpr MsgId GRID_CHG_NOTIFY{46};
    static constexpr MsgId MAIL_REQ{47};
    static constexpr MsgId MAIL_RES{48};
    static constexpr TemplateKey<cs::ShopReq> SHOP_REQ{49};
    static constexpr MsgKey<cs::ShopRes> SHOP_RES{50};
    static constexpr TemplateKey<cs::JjcReq> JJC_REQ{51};
    static constexpr MsgKey<cs::JjcRes> JJC_RES{52};
    static constexpr TemplateKey<cs::SigninReq> SIGNIN_REQ{53};
    static constexpr MsgKey<cs::SigninRes> SIGNIN_RES{54};
    static constexpr TemplateKey<cs::NameReq> NAME_CHG_REQ{55};
    static constexpr MsgKey<cs::NameRes> NAME_CHG_RES{56};
    // The constant's name and the class name need not agree. The class decides how the bytes are
    // decoded, and the name is just the text key.
    static constexpr TemplateKey<cs::ArmMachiningReq> FORGE_REQ{57};
    static constexpr MsgKey<cs::ArmMachiningRes> FORGE_RES{58};
    static constexpr TemplateKey<cs::CardStuntReq> CARD_STUNT_REQ{59};
    static constexpr MsgKey<cs::CardStuntRes> CARD_STUNT_RES{60};
    static constexpr TemplateKey<cs::CardXlReq> CARD_XL_REQ{61};
    static constexpr MsgKey<cs::CardXlRes> CARD_XL_RES{62};
    static constexpr TemplateKey<cs::CardActiveReq> CARD_ACTIVE_REQ{63};
    static constexpr MsgKey<cs::CardActiveRes> CARD_ACTIVE_RES{64};
    static constexpr TemplateKey<cs::JudgeReq> JUDGE_REQ{65};
    static constexpr MsgKey<cs::JudgeRes> JUDGE_RES{66};
    static constexpr TemplateKey<cs::RiskReq> RISK_REQ{67};
    static constexpr MsgKey<cs::RiskRes> RISK_RES{68};
    static constexpr TemplateKey<cs::SeekReq> SEEK_REQ{69};
    static constexpr MsgKey<cs::SeekRes> SEEK_RES{70};
    static constexpr TemplateKey<cs::TujianReq> TUJIAN_REQ{71};
    static constexpr MsgKey<cs::TujianRes> TUJIAN_RES{72};
    static constexpr TemplateKey<cs::TiliActionReq> TILI_ACTION_REQ{75};
    static constexpr MsgKey<cs::TiliActionRes> TILI_ACTION_RES{76};
    static constexpr TemplateKey<cs::MonthCardReq> MONTH_CARD_REQ{77};
    static constexpr MsgKey<cs::MonthCardRes> MONTH_CARD_RES{78};
    static constexpr TemplateKey<cs::LevelupRewardReq> LEVELUP_REWARD_REQ{79};
    // Endings are mixed: this key ends in `RES` over an `Rsp` class, and the answers after
    // `CLIENT_EXTEND_RES` end in `RSP`. Lookup by text wants the exact key, so "CHARGE_ORDER_RES"
    // finds nothing.
    static constexpr MsgKey<cs::LevelupRewardRsp> LEVELUP_REWARD_RES{80};
    static constexpr TemplateKey<cs::ClientExtendReq> CLIENT_EXTEND_REQ{81};
    static constexpr MsgKey<cs::ClientExtendRes> CLIENT_EXTEND_RES{82};
    static constexpr TemplateKey<cs::ChargeOrderReq> CHARGE_ORDER_REQ{83};
    static constexpr MsgKey<cs::ChargeOrderRsp> CHARGE_ORDER_RSP{84};
    static constexpr TemplateKey<cs::ActivityReq> ACTIVITY_REQ{85};
    static constexpr MsgKey<cs::ActivityRsp> ACTIVITY_RSP{86};
    static constexpr TemplateKey<cs::ScoreShopReq> SCORE_SHOP_REQ{87};
    static constexpr MsgKey<cs::ScoreShopRsp> SCORE_SHOP_RSP{88};
    static constexpr TemplateKey<cs::CardEvolveReq> CARD_EVOLVE_REQ{91};
    static constexpr MsgKey<cs::CardEvolveRsp> CARD_EVOLVE_RSP{92};
    static constexpr TemplateKey<cs::ManorReq> MANOR_REQ{93};
    static constexpr MsgKey<cs::ManorRsp> MANOR_RSP{94};
    static constexpr TemplateKey<cs::RegTaskReq> REG_TASK_REQ{95};
    static constexpr MsgKey<cs::RegTaskRsp> REG_TASK_RSP{96};
    static constexpr TemplateKey<cs::FundReq> FUND_REQ{97};
    static constexpr MsgKey<cs::FundRsp> FUND_RSP{98};
    // The jump from 98 to 205 costs nothing, as the catalogue stores entries and not a slot for
    // each number. An id added between them must also go between them in that table.
    static constexpr TemplateKey<cs::RegisterInfoReq> REGISTER_INFO_REQ{205};
    static constexpr MsgKey<cs::RegisterInfoRsp> REGISTER_INFO_RSP{206};
};

}  // namespace game
