/*
 * Turns the zone's answers into the player's state. The first accepted login builds the managers,
 * fills the record and then starts a chain of requests in which one answer triggers the next,
 * until the last one enters the world. Answers are reported as progress events, and the login flow
 * feeds them back through progress, so the chain advances only while it listens. A non-zero
 * loginSeq marks a player who is already logged in and reduces later login answers to a
 * notification.
 */
#include "app/data/login/MainPlayer.h"

#include <stdexcept>

#include "app/data/arena/PvpManager.h"
#include "app/data/campaign/LevelManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/cards/CommentManager.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/explore/ExploreManager.h"
#include "app/data/forge/ForgeMgr.h"
#include "app/data/login/ServerClock.h"
#include "app/data/login/SessionDelegate.h"
#include "app/data/rewards/FundMgr.h"
#include "app/data/rewards/GiftDataManager.h"
#include "app/data/rewards/LvGiftData.h"
#include "app/data/rewards/MissionManager.h"
#include "app/data/rewards/SevenDayData.h"
#include "app/data/rewards/SignInData.h"
#include "app/data/shop/ChargeOrders.h"
#include "app/data/shop/MonthCardData.h"
#include "app/data/shop/ShopData.h"
#include "app/net/Net.h"
#include "config/Message.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "proto/guide.pb.h"
#include "proto/login.pb.h"
#include "wire/Catalogue.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

// The login answer signals success with 1, while the camp and action point answers use 0.
constexpr int kLoginSucc = 1;
constexpr int kVipOfExtraFreeRecruit = 5;

// An accepted answer and an unlisted code both get the empty text, so isAccepted is what tells
// them apart.
std::string_view nameRefusal(int code) {
    switch (code) {
        case cs::NAME_DUMP: return MESSAGE_TIPS::NANE_ERR_DUMP;
        case cs::NAME_DIRTY: return MESSAGE_TIPS::NANE_ERR_DIRTY;
        case cs::NAME_SYS: return MESSAGE_TIPS::NANE_ERR_SYS;
        case cs::NAME_RMB: return MESSAGE_TIPS::NAME_RMB;
        default: return {};
    }
}

}  // namespace

/// Built in this order: a model may take those above it.
struct MainPlayer::Managers {
    MainPlayer& player;
    Net& net = *player.net_;
    const PlayerRecord& record = player.record_;
    const ServerClock& clock = player.clock_;

    // Moving a line above one that it names would hand over an object not yet built: ArmManager
    // must follow CardManager, and GiftDataManager must follow LvGiftData. Destruction runs in
    // reverse, so a manager is gone before those it was given.
    ChargeOrders chargeOrders{net, player.delegate_};
    CardManager cardManager{net, player, clock};
    LevelManager levelManager{net, cardManager};
    ArmManager armManager{net, cardManager};
    MissionManager missionManager{net, player};
    PvpManager pvpManager{net, player, record, cardManager};
    CommentManager commentManager{record};
    ExploreManager exploreManager{net, clock, cardManager};
    ForgeMgr forgeMgr{net, record, armManager};
    SignInData signInData{net, player, clock};
    LvGiftData lvUpGiftData{net, player, record};
    MonthCardData monthCardData{net, player, clock, chargeOrders};
    GiftDataManager giftDataManager{net, player, lvUpGiftData};
    ShopData shopData{net, chargeOrders};
    SevenDayData sevenDayData{net, clock};
    FundMgr fundMgr{net};
};

MainPlayer::MainPlayer(std::shared_ptr<Net> net, PlayerRecord& record, const ServerClock& clock,
                       SessionDelegate& delegate)
    : net_(std::move(net)), record_(record), clock_(clock), delegate_(delegate) {
    // Zero means not yet logged in, which makes the next login answer count as the first. The
    // record is owned elsewhere and may still hold the number of an earlier login.
    record_.loginSeq = 0;
    answers_.push_back(net_->addEvent(MSG_TYPE::LOGIN_RES, this, &MainPlayer::onEnterWorld));
    answers_.push_back(net_->addEvent(MSG_TYPE::ROLE_INFO_CHG, this, &MainPlayer::onRoleChgRes));
    answers_.push_back(net_->addEvent(MSG_TYPE::ROLE_DETAIL_INFO_RES, this, &MainPlayer::onRoleDetailRes));
    answers_.push_back(net_->addEvent(MSG_TYPE::SYS_TIP, this, &MainPlayer::onSysTips));
    answers_.push_back(net_->addEvent(MSG_TYPE::TILI_ACTION_RES, this, &MainPlayer::onTiliRes));
    answers_.push_back(net_->addEvent(MSG_TYPE::NAME_CHG_RES, this, &MainPlayer::onNameRes));
    answers_.push_back(net_->addEvent(MSG_TYPE::SELECT_CAMP_RES, this, &MainPlayer::onCampRes));
}

// Defined here because Managers must be a complete type for its deletion. Members go in reverse
// order of declaration: first the subscriptions, then the managers, then this object's share of
// the connection that they refer to.
MainPlayer::~MainPlayer() = default;

MainPlayer::Managers& MainPlayer::managers() const {
    // Use before the login is accepted gives a clear error here instead of a null dereference.
    if (!managers_) throw std::logic_error("a manager is used before the login is accepted");
    return *managers_;
}

// clang-format off
CardManager& MainPlayer::getCardManager() const { return managers().cardManager; }
LevelManager& MainPlayer::getLevelManager() const { return managers().levelManager; }
ArmManager& MainPlayer::getArmManager() const { return managers().armManager; }
MissionManager& MainPlayer::getMissionManager() const { return managers().missionManager; }
PvpManager& MainPlayer::getPvpManager() const { return managers().pvpManager; }
CommentManager& MainPlayer::getCommentManager() const { return managers().commentManager; }
ExploreManager& MainPlayer::getExploreManager() const { return managers().exploreManager; }
ForgeMgr& MainPlayer::getForgeManager() const { return managers().forgeMgr; }
SignInData& MainPlayer::getSignInData() const { return managers().signInData; }
LvGiftData& MainPlayer::getLvUpGiftData() const { return managers().lvUpGiftData; }
MonthCardData& MainPlayer::getMonthCardData() const { return managers().monthCardData; }
GiftDataManager& MainPlayer::getGiftDataManager() const { return managers().giftDataManager; }
ShopData& MainPlayer::getShopData() const { return managers().shopData; }
SevenDayData& MainPlayer::getSevenDayGiftData() const { return managers().sevenDayData; }
FundMgr& MainPlayer::getFundMgr() const { return managers().fundMgr; }
ChargeOrders& MainPlayer::getChargeOrders() const { return managers().chargeOrders; }
// clang-format on

void MainPlayer::savePlayerExtendInfo(std::string text) {
    // The local copy changes first, so later reads see the new text without waiting for an answer.
    record_.extend = std::move(text);
    auto request = getMsgInfo(MSG_TYPE::CLIENT_EXTEND_REQ);
    request.set_extend(record_.extend);
    net_->send(MSG_TYPE::CLIENT_EXTEND_REQ, request);
}

std::array<int64_t, 7> MainPlayer::getAllStuffInfo() const {
    return {record_.wood, record_.iron, record_.cloth, record_.rock, record_.xuanIron, record_.silk, record_.qiRock};
}

bool MainPlayer::isTimeToGetFreeTili() const {
    return record_.freeTiliTime <= clock_.getSvrTime();
}

bool MainPlayer::isTimeToFreeRecruit() const {
    const int64_t now = clock_.getSvrTime();
    // There are two independent timers, and the second counts from VIP 5 on. At time 1000, with
    // the first due at 2000 and the second at 900, a VIP 5 player may recruit and a VIP 4 player
    // may not.
    return record_.nextFreeAwardTime <= now ||
           (record_.vip >= kVipOfExtraFreeRecruit && record_.nextVipFreeAwardTime <= now);
}

bool MainPlayer::isTimeToSignIn() const {
    // This goes through the managers, so it throws when asked before the login is accepted.
    return localTime(clock_.getSvrTime()).day != localTime(getSignInData().getLastSignInTime()).day;
}

void MainPlayer::onRoleChgRes(const cs::CsRoleInfoChgRes& change) {
    // The record is filled before the event, so listeners read the new values.
    record_.fill(change.baseinfo());
    dispatchEvent(EVENT_CODE::UPDATEROLE);
}

void MainPlayer::onSysTips(const cs::CsSysTip& tip) {
    delegate_.showServerTip(tip.tip());
}

void MainPlayer::onTiliRes(const cs::TiliActionRes& answer) {
    dispatchEvent(EVENT_CODE::TILIOPTIONRES, answer);
}

void MainPlayer::onNameRes(const cs::NameRes& answer) {
    const bool isAccepted = answer.succ() == cs::NAME_OK;
    // An accepted answer with an empty name leaves the current name alone, as title 0 does for the
    // title.
    if (isAccepted && !answer.name().empty()) setPlayerName(answer.name());
    // A name is asked for before any title, so only the answer to a title names one.
    if (isAccepted && answer.title() != 0) setPlayerTitle(answer.title());
    dispatchEvent(kNameAnswer, {isAccepted, nameRefusal(answer.succ())});
}

void MainPlayer::onCampRes(const cs::SelectCampRes& answer) {
    dispatchEvent(kCampAnswer, answer.succ() == 0);
}

void MainPlayer::initData() {
    // All managers are built before managers_ is set, so a manager that called one of the player's
    // manager getters from its constructor would meet the exception.
    managers_.reset(new Managers{*this});
}

void MainPlayer::onEnterWorld(const cs::LoginRes& answer) {
    // Later answers belong to a reconnect, which reloads nothing.
    if (record_.loginSeq != 0) return dispatchEvent(kZoneAnswer);
    // A refusal leaves loginSeq at 0, so a later answer is again treated as a first login.
    if (answer.succ() != kLoginSucc) {
        logLine("The zone refused the login with code {}", answer.succ());
        dispatchEvent(kLoginFailed, LoginFailure::ZoneRefused);
        return;
    }
    initData();
    const cs::PlayerData& player = answer.playerdata();
    record_.uin = player.uin();
    record_.name = player.name();
    record_.title = player.title();
    record_.extend = player.extend();
    record_.fill(player.baseinfo());
    // The stored number must be at least 1, since 0 means not logged in: an answer of 0 gives 1, 7
    // gives 8 and -3 gives 1.
    record_.loginSeq = std::max<int64_t>(answer.loginseq(), 0) + 1;
    dispatchEvent(kLoginAccepted, answer.svrtime());

    // A player without a camp has to choose one first, and the chain then waits for a call from
    // outside. For the others the first request goes out at once.
    if (answer.isselectcamp() == 0) {
        dispatchEvent(EVENT_CODE::CAMPSELECT);
    } else {
        getCardManager().onBookInfoReq();
    }
}

void MainPlayer::roleDetailReq() {
    cs::DetailInfoReq request;
    request.set_invaild(0);
    net_->send(MSG_TYPE::ROLE_DETAIL_INFO_REQ, request);
}

void MainPlayer::onRoleDetailRes(const cs::DetailInfoRes& detail) {
    CardManager& cards = getCardManager();
    cards.resetAllData();
    cards.setMaxGridNum(detail.card().maxnum());
    // Cards are created before the teams are filled, since a team entry carries only the wid of
    // its card.
    for (const cs::CardRecord& card : detail.card().cards()) cards.createPlayerCard(card);
    int team = 0;
    for (const cs::TeamRecord& lineUp : detail.team().teams()) {
        // Teams and positions count from 1 in the order sent: the third entry of the second
        // line-up goes to team 2, position 3.
        ++team;
        int position = 0;
        for (const cs::TeamCard& member : lineUp.teamcards()) cards.addTeamPlayer(member.wid(), team, ++position);
    }

    ArmManager& arms = getArmManager();
    arms.setMaxSlot(detail.arm().maxnum());
    arms.removeAllArms();
    for (const cs::ArmRecord& arm : detail.arm().arms()) arms.createArm(arm);

    // This class handles the answer itself, so it also reports the link; in the chain it leads to
    // the PvP request.
    dispatchProgressEvent(MSG_TYPE::ROLE_DETAIL_INFO_RES);
    const cs::SectionProgress& frontier = detail.section();
    getLevelManager().setMaxSectionInfo(frontier.currsectionid(), frontier.leavehp(), frontier.counthp(),
                                        frontier.isbossdie());
}

// Each case names an awaited answer and sends the request that comes after it. A new link
// therefore needs a case here and a model that reports its answer, or the chain stands still at
// that point.
void MainPlayer::progress(MsgId answer) {
    switch (answer) {
        case MSG_TYPE::TUJIAN_RES: getSignInData().onReqSignInfo(); break;
        case MSG_TYPE::SIGNIN_RES: getLvUpGiftData().reqGiftInfo(); break;
        case MSG_TYPE::LEVELUP_REWARD_RES: getMonthCardData().onInfoReq(); break;
        case MSG_TYPE::MONTH_CARD_RES: getGiftDataManager().reqGiftInfo(); break;
        case MSG_TYPE::ACTIVITY_RSP:
            // Two requests go out, but only TASK_RES carries the chain on; nothing here waits for
            // the shop.
            getMissionManager().requireAllMission();
            getShopData().shopInfoReq();
            break;
        case MSG_TYPE::TASK_RES: roleDetailReq(); break;
        case MSG_TYPE::ROLE_DETAIL_INFO_RES: getPvpManager().reqAllPvpInfo(); break;
        case MSG_TYPE::JJC_RES:
            // This is the last link. Without a single card slot the player's data is taken as
            // unusable, and the login fails instead of entering the world.
            if (getCardManager().getMaxSlot() > 0) {
                dispatchEvent(EVENT_CODE::ONENTERWORLD);
            } else {
                dispatchEvent(kLoginFailed, LoginFailure::NoCards);
            }
            break;
        // Answers that are not links are ignored, so reporting one does no more than raise the
        // event.
        default: break;
    }
}

// This only raises the event and does not call progress itself. Once the login flow has dropped
// its listener, the same answers can arrive again during play without restarting the chain.
void MainPlayer::dispatchProgressEvent(MsgId answer) {
    dispatchEvent(EVENT_CODE::LOGINPROESS, answer);
}

// The id and the code go to the log alone; listeners learn just that some link failed.
void MainPlayer::reportFailure(MsgId answer, int code) {
    logLine("{} failed with code {}", msgKey(answer), code);
    dispatchEvent(kLoginFailed, LoginFailure::LinkFailed);
}

}  // namespace game
