/*
 * Sends exploration and venture requests to the server and rebuilds the local state from the
 * answers. Exploration requests go through sendSeek and come back to onExploreRes, which mostly
 * replaces the whole state through storageExploreInfo, storageEventInfo and reorderEventLib before
 * it dispatches ALL_INFO. Venture requests come back to onVentureRes, which updates single teams.
 * An award answer names no team, so teamAwardReq leaves the index and a count of open requests for
 * it. Failed answers dispatch nothing.
 */
#include "app/data/explore/ExploreManager.h"

#include <algorithm>

#include "app/data/cards/CardManager.h"
#include "app/data/login/ServerClock.h"
#include "app/net/Net.h"
#include "db/ExploreTables.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "proto/explore.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

// A reset falls due once this much server time has passed since reset_.
constexpr int64_t kResetInterval = 129'600;
/// Beyond any real time, and safe to add to.
constexpr int64_t kFarFuture = int64_t{1} << 48;

// A negative time becomes 0, which reads as "no venture" in stateAt and as "reset possible" in
// getResetEnable. The upper bound keeps reset_ + kResetInterval from overflowing.
int64_t asTime(int64_t reported) {
    return std::clamp<int64_t>(reported, 0, kFarFuture);
}

}  // namespace

// The subscriptions are declared last in the class, so the state that both handlers write is
// initialised before they are registered.
ExploreManager::ExploreManager(Net& net, const ServerClock& clock, const CardManager& cards)
    : net_(net),
      clock_(clock),
      cards_(cards),
      explorations_(net.addEvent(MSG_TYPE::SEEK_RES, this, &ExploreManager::onExploreRes)),
      ventures_(net.addEvent(MSG_TYPE::RISK_RES, this, &ExploreManager::onVentureRes)) {}

void ExploreManager::allInfoReq() {
    sendSeek(cs::SeekReq::GET_ALL_INFO);
}

void ExploreManager::resetReq() {
    sendSeek(cs::SeekReq::RESET_INFO);
}

void ExploreManager::addMaxSlotReq() {
    sendSeek(cs::SeekReq::ADD_MAX_GIRD);
}

void ExploreManager::exploreActionReq(int kind) {
    sendSeek(cs::SeekReq::EXPLORE_TYPE, kind);
}

// The index is the event's svrIdx, not its position in getEventLib, which is reversed and
// reordered.
void ExploreManager::eventStartReq(int svrIdx) {
    sendSeek(cs::SeekReq::START_EVENT, 0, svrIdx);
}

void ExploreManager::eventSpeedReq(int svrIdx) {
    sendSeek(cs::SeekReq::SPEED_EVENT, 0, svrIdx);
}

void ExploreManager::eventAwardReq(int svrIdx) {
    sendSeek(cs::SeekReq::GET_AWARD, 0, svrIdx);
}

void ExploreManager::addQreelReq() {
    sendSeek(cs::SeekReq::ADD_QREEL);
}

void ExploreManager::addTsValReq(int units) {
    sendSeek(cs::SeekReq::ADD_TSVAL, units);
}

void ExploreManager::addMaxTsReq(int units) {
    sendSeek(cs::SeekReq::ADD_TSMAXVAL, units);
}

// The one message carries all operations; a field that an operation does not use goes out as 0.
void ExploreManager::sendSeek(int operation, int actionId, int eventIdx) {
    auto request = getMsgInfo(MSG_TYPE::SEEK_REQ);
    request.set_msgtype(operation);
    request.set_actionid(actionId);
    request.set_eventidx(eventIdx);
    net_.send(MSG_TYPE::SEEK_REQ, request);
}

void ExploreManager::onExploreRes(const cs::SeekRes& answer) {
    if (answer.succ() != 0) return;
    const cs::SeekInfo& info = answer.info();
    switch (answer.msgtype()) {
        // The two purchases take over just their own fields and return early, so the event library
        // and the level stay as they are.
        case cs::SeekReq::ADD_TSMAXVAL:
            tsVal_ = info.tsval();
            maxTs_ = info.maxtsval();
            return dispatchEvent(EXPLORE_EVENT::ADD_TSMAX);
        case cs::SeekReq::ADD_MAX_GIRD: maxLib_ = info.maxgird(); return dispatchEvent(EXPLORE_EVENT::ADD_SLOT);
        // The comparison needs the old library, so it must come before storageExploreInfo replaces
        // it: with 3 events held, an answer with 4 sets the flag and one with 3 clears it.
        case cs::SeekReq::EXPLORE_TYPE: haveNew_ = info.seekone_size() > getEventNum(); break;
        case cs::SeekReq::START_EVENT:
        case cs::SeekReq::SPEED_EVENT:
        case cs::SeekReq::GET_AWARD:
        case cs::SeekReq::RESET_INFO:
        case cs::SeekReq::GET_ALL_INFO: break;
        default: return;
    }
    storageExploreInfo(info);
    // An award without a type or an amount is not announced. GET_AWARD is dispatched after
    // ALL_INFO, when the new state is already stored.
    const cs::MoneyItem& award = answer.awardmoney();
    if (award.type() != 0 && award.num() != 0) dispatchEvent(EXPLORE_EVENT::GET_AWARD, {award.type(), award.num()});
}

void ExploreManager::storageExploreInfo(const cs::SeekInfo& info) {
    const int level = std::clamp(info.lvl(), 1, kTopExploreLevel);
    // The first answer has no earlier level to compare with, so it never counts as a level-up. The
    // flag then stays set until setLevelUpInvalid, even if further answers repeat the level.
    if (level_ && level > *level_) levelUp_ = true;
    level_ = level;
    maxLib_ = info.maxgird();
    depth_ = info.tsnum();
    reset_ = asTime(info.preresettime());
    tsVal_ = info.tsval();
    maxTs_ = info.maxtsval();
    storageEventInfo(info);
    dispatchEvent(EXPLORE_EVENT::ALL_INFO);
}

void ExploreManager::storageEventInfo(const cs::SeekInfo& info) {
    eventLib_.clear();
    // Walking backwards puts the server's last event first, while svrIdx keeps the server's own
    // index: three events are stored with svrIdx 2, 1, 0. The sum for robNum is made in 64 bits,
    // so the largest int cannot overflow.
    for (int i = info.seekone_size() - 1; i >= 0; --i) {
        const cs::SeekOne& one = info.seekone(i);
        eventLib_.push_back({i, one.eventid(), static_cast<SEEK_EVENT_STAT>(one.stat()), asTime(one.endtime()),
                             one.jjctop(), one.sectionid(), one.ldidx() + int64_t{1}});
    }
    reorderEventLib();
}

void ExploreManager::reorderEventLib() {
    const auto running = std::ranges::find(eventLib_, SEEK_EVENT_STAT::START, &ExploreEvent::stat);
    const auto award = std::ranges::find(eventLib_, SEEK_EVENT_STAT::AWARD, &ExploreEvent::stat);
    running_ = running != eventLib_.end();
    // A running event takes precedence: while one runs, reward_ stays false even if an award is
    // waiting. In an empty library both searches end at end(), so neither swap touches an element.
    reward_ = !running_ && award != eventLib_.end();
    if (running_) std::swap(*running, eventLib_[0]);
    if (reward_) std::swap(*award, eventLib_[0]);
    // The event just drawn goes right behind the award.
    if (reward_ && haveNew_ && eventLib_.size() > 1) std::swap(*award, eventLib_[1]);
}

// Returns a copy of the leading event whatever its state; haveRunningEvent tells whether it runs.
std::optional<ExploreEvent> ExploreManager::getRunningEvent() const {
    return eventLib_.empty() ? std::nullopt : std::optional(eventLib_.front());
}

// Goes negative once the leading event's end has passed, and does not look at that event's state.
int64_t ExploreManager::getFinishSurplusTime() const {
    return eventLib_.empty() ? 0 : eventLib_.front().endTime - clock_.getSvrTime();
}

// With reset_ at 1,000,000 and the server at 1,100,000, 29,600 remain. Zero or less means that the
// reset is due.
int64_t ExploreManager::getResetSurplusTime() const {
    return reset_ + kResetInterval - clock_.getSvrTime();
}

// Levels below 1 use the row of level 1, and a missing row gives picture 0. Each call draws again,
// so a caller that wants a steady picture must keep the result.
std::string ExploreManager::getBgByExploreLevel(int level) {
    const auto* row = db::exploreDef.require(std::max(level, 1));
    return formatText(rng().chance(0.5) ? "bg/baitian/%d.png" : "bg/heiye/%d.png", row ? row->bg : 0);
}

std::optional<int> ExploreManager::getFirstTeamRandomCardId() const {
    const CardList team = cards_.getTeamByIndex(1);
    return team.empty() ? std::nullopt : std::optional(rng().pick(team)->getId());
}

void ExploreManager::teamInfoReq() {
    sendRisk(cs::RiskReq::ALL_INFO);
}

void ExploreManager::addTeamReq() {
    sendRisk(cs::RiskReq::ADD_TEAM);
}

// The team must be from 0 to 4, because a successful answer uses it in teamInfo_.at, which throws
// outside that range. A second request before the first answer overwrites the remembered index.
void ExploreManager::teamAwardReq(int team) {
    ventureAwardIdx_ = team;
    auto request = getMsgInfo(MSG_TYPE::RISK_REQ);
    request.set_msgtype(cs::RiskReq::GET_AWARD);
    request.mutable_award()->set_idx(team);
    net_.send(MSG_TYPE::RISK_REQ, request);
    // Both answers will free this team, so the other's state must be fetched.
    if (++awardsUnderWay_ > 1) teamInfoReq();
}

// The duration travels in minutes, not as the index that durationIndex gives.
void ExploreManager::createTeamReq(int scheme, int minutes, int team) {
    auto request = getMsgInfo(MSG_TYPE::RISK_REQ);
    request.set_msgtype(cs::RiskReq::BEGIN_VEN);
    request.mutable_do_()->set_type(scheme);
    request.mutable_do_()->set_subtype(minutes);
    request.mutable_do_()->set_idx(team);
    net_.send(MSG_TYPE::RISK_REQ, request);
}

void ExploreManager::sendRisk(int operation) {
    auto request = getMsgInfo(MSG_TYPE::RISK_REQ);
    request.set_msgtype(operation);
    net_.send(MSG_TYPE::RISK_REQ, request);
}

void ExploreManager::onVentureRes(const cs::RiskRes& answer) {
    // Counted down before the success check, since a refused request is finished too; otherwise
    // the count would stay up and later award requests would fetch the team info needlessly. The
    // guard keeps an unexpected answer from making it negative.
    if (answer.msgtype() == cs::RiskReq::GET_AWARD && awardsUnderWay_ > 0) --awardsUnderWay_;
    if (answer.succ() != 0) return;
    switch (answer.msgtype()) {
        case cs::RiskReq::ALL_INFO:
            // Teams that the answer does not list keep their earlier values.
            for (const cs::RiskOne& record : answer.info().ones()) storeTeam(record);
            [[fallthrough]];
        case cs::RiskReq::ADD_TEAM:
            teamNum_ = std::clamp(answer.info().maxnum(), 0, kMostVentureTeams);
            return dispatchEvent(EXPLORE_EVENT::TEAM_INFO);
        case cs::RiskReq::GET_AWARD:
            teamInfo_.at(ventureAwardIdx_) = {};
            return dispatchEvent(EXPLORE_EVENT::VEN_AWARD, {answer.award().type(), answer.award().num()});
        case cs::RiskReq::BEGIN_VEN: storeTeam(answer.one()); return dispatchEvent(EXPLORE_EVENT::CREATE_TEAM);
        default: return;
    }
}

void ExploreManager::storeTeam(const cs::RiskOne& record) {
    // An index outside the array is dropped, because operator[] below does not check it.
    if (record.idx() < 0 || record.idx() >= kMostVentureTeams) return;
    teamInfo_[record.idx()] = {record.type(), record.subtype(), asTime(record.starttime()), asTime(record.endtime())};
}

}  // namespace game
