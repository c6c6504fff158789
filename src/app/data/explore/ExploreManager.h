#pragma once

#include <optional>
#include <vector>

#include "app/data/Model.h"
#include "app/data/explore/ExploreRules.h"

namespace cs {
class RiskOne;
class SeekInfo;
}  // namespace cs

namespace game {

class CardManager;

struct ExploreAward {
    int awardType;
    int64_t awardNum;
};

namespace EXPLORE_EVENT {
inline constexpr engine::Event<> ALL_INFO{"EXPLORE_ALL_INFO"};
inline constexpr engine::Event<> ADD_SLOT{"EXPLORE_ADD_SLOT"};
inline constexpr engine::Event<> ADD_TSMAX{"EXPLORE_ADD_TSMAX"};
inline constexpr engine::Event<ExploreAward> GET_AWARD{"EXPLORE_GET_AWARD"};
inline constexpr engine::Event<> TEAM_INFO{"VENTURE_TEAM_INFO"};
inline constexpr engine::Event<> CREATE_TEAM{"VENTURE_CREATE_TEAM"};
inline constexpr engine::Event<ExploreAward> VEN_AWARD{"VENTURE_GET_AWARD"};
}  // namespace EXPLORE_EVENT

/// Exploration with its event library, and the venture teams. Requests check nothing. Teams count from 0.
class ExploreManager : public engine::EventSource {
public:
    ExploreManager(Net& net, const ServerClock& clock, const CardManager& cards);

    void allInfoReq();
    void resetReq();
    void addMaxSlotReq();
    void exploreActionReq(int kind);
    void eventStartReq(int svrIdx);
    void eventSpeedReq(int svrIdx);
    void eventAwardReq(int svrIdx);
    void addQreelReq();
    void addTsValReq(int units);
    void addMaxTsReq(int units);

    /// Whether a full answer has arrived.
    bool isKnown() const { return level_.has_value(); }
    /// Always from 1 to 6.
    int getExploreLevel() const { return level_.value_or(1); }
    int getExploreMaxLib() const { return maxLib_; }
    int getExploreDepth() const { return depth_; }
    int64_t getTsVal() const { return tsVal_; }
    int64_t getMaxTsVal() const { return maxTs_; }

    /// Newest first, but a running event, or else a waiting award, leads.
    const std::vector<ExploreEvent>& getEventLib() const { return eventLib_; }
    int getEventNum() const { return static_cast<int>(eventLib_.size()); }
    bool isEventLibFull() const { return isKnown() && getEventNum() == maxLib_; }
    /// The first event of the library, which is the running one when one runs.
    std::optional<ExploreEvent> getRunningEvent() const;
    int64_t getFinishSurplusTime() const;
    bool haveRunningEvent() const { return running_; }
    void setRunningFlag(bool running) { running_ = running; }
    bool haveEventAward() const { return reward_; }
    bool haveNewEvent() const { return haveNew_; }
    void setNewEventFalse() { haveNew_ = false; }
    bool getLevelUpInfo() const { return levelUp_; }
    void setLevelUpInvalid() { levelUp_ = false; }

    int64_t getPreResetTime() const { return reset_; }
    bool getResetEnable() const { return reset_ == 0 || getResetSurplusTime() <= 0; }
    int64_t getResetSurplusTime() const;
    /// True a second later than `getResetEnable`, so that a reset offered as free surely is.
    bool isResetFree() const { return getResetSurplusTime() < 0; }

    /// A day or a night picture, at random.
    static std::string getBgByExploreLevel(int level);
    /// Nothing when team 1 is empty.
    std::optional<int> getFirstTeamRandomCardId() const;

    void teamInfoReq();
    void addTeamReq();
    void teamAwardReq(int team);
    void createTeamReq(int scheme, int minutes, int team);
    int getVentureTeamNum() const { return teamNum_; }
    const std::array<VentureTeam, kMostVentureTeams>& getVentureTeam() const { return teamInfo_; }

private:
    void sendSeek(int operation, int actionId = 0, int eventIdx = 0);
    void sendRisk(int operation);
    void onExploreRes(const cs::SeekRes& answer);
    void storageExploreInfo(const cs::SeekInfo& info);
    void storageEventInfo(const cs::SeekInfo& info);
    void reorderEventLib();
    void onVentureRes(const cs::RiskRes& answer);
    void storeTeam(const cs::RiskOne& record);

    Net& net_;
    const ServerClock& clock_;
    const CardManager& cards_;

    std::optional<int> level_;
    int maxLib_ = 0;
    int depth_ = 0;
    int64_t reset_ = 0;
    int64_t tsVal_ = 0;
    int64_t maxTs_ = 0;
    std::vector<ExploreEvent> eventLib_;
    bool haveNew_ = false;
    bool running_ = false;
    bool reward_ = false;
    bool levelUp_ = false;

    int teamNum_ = 1;
    std::array<VentureTeam, kMostVentureTeams> teamInfo_{};
    /// An award answer names no team.
    int ventureAwardIdx_ = 0;
    int awardsUnderWay_ = 0;

    engine::Subscription explorations_;
    engine::Subscription ventures_;
};

}  // namespace game
