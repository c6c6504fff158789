#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/Model.h"
#include "app/data/login/LoadingProgress.h"
#include "app/data/login/PlayerRecord.h"
#include "wire/MsgType.h"

namespace game {

class ArmManager;
class CardManager;
class ChargeOrders;
class CommentManager;
class ExploreManager;
class ForgeMgr;
class FundMgr;
class GiftDataManager;
class LevelManager;
class LvGiftData;
class MissionManager;
class MonthCardData;
class PvpManager;
class SessionDelegate;
class SevenDayData;
class ShopData;
class SignInData;

/// Why a login went no further.
enum class LoginFailure { ZoneRefused, LinkFailed, NoCards };

/// The server's answer to a name or a title.
struct NameAnswer {
    bool isAccepted = false;
    std::string_view refusal;  ///< the text that says why not; empty for a refusal without one
};

namespace EVENT_CODE {
inline constexpr engine::Event<> UPDATEROLE{"updateRole"};
inline constexpr engine::Event<cs::TiliActionRes> TILIOPTIONRES{"tiliOptionRes"};
inline constexpr engine::Event<> CAMPSELECT{"campSelect"};
/// Carries the id of the answer that arrived.
inline constexpr engine::Event<MsgId> LOGINPROESS{"loginProgress"};
inline constexpr engine::Event<> ONENTERWORLD{"onEnterWorld"};
}  // namespace EVENT_CODE

/// The player of one zone connection: the values that the server reports, the feature models and the loading chain.
class MainPlayer final : public engine::EventSource, public LoadingProgress {
public:
    /// Carries the server's time. The managers exist and the record is filled.
    static constexpr engine::Event<int64_t> kLoginAccepted{"loginAccepted"};
    /// Also after the login, whenever an answer that is a link of the chain fails.
    static constexpr engine::Event<LoginFailure> kLoginFailed{"loginFailed"};
    /// Each answer to a name or a title, once an accepted one has become the player's.
    static constexpr engine::Event<NameAnswer> kNameAnswer{"nameAnswer"};
    /// Whether a choice of camp was accepted.
    static constexpr engine::Event<bool> kCampAnswer{"campAnswer"};
    /// Each answer of the zone to a login once the player is in the world: those that end a reconnect.
    static constexpr engine::Event<> kZoneAnswer{"zoneAnswer"};

    MainPlayer(std::shared_ptr<Net> net, PlayerRecord& record, const ServerClock& clock, SessionDelegate& delegate);
    ~MainPlayer();

    // The managers. They throw until the login is accepted.
    CardManager& getCardManager() const;
    LevelManager& getLevelManager() const;
    ArmManager& getArmManager() const;
    MissionManager& getMissionManager() const;
    PvpManager& getPvpManager() const;
    CommentManager& getCommentManager() const;
    ExploreManager& getExploreManager() const;
    ForgeMgr& getForgeManager() const;
    SignInData& getSignInData() const;
    LvGiftData& getLvUpGiftData() const;
    MonthCardData& getMonthCardData() const;
    GiftDataManager& getGiftDataManager() const;
    ShopData& getShopData() const;
    SevenDayData& getSevenDayGiftData() const;
    FundMgr& getFundMgr() const;
    /// Where real-money orders are placed.
    ChargeOrders& getChargeOrders() const;

    const PlayerRecord& record() const { return record_; }

    int64_t getUin() const { return record_.uin; }
    const std::string& getName() const { return record_.name; }
    const std::string& getPlayerName() const { return record_.name; }
    void setPlayerName(std::string name) { record_.name = std::move(name); }
    int getPlayerTitle() const { return record_.title; }
    void setPlayerTitle(int index) { record_.title = index; }
    const std::string& getPlayerExtendInfo() const { return record_.extend; }
    /// Stores the text here and on the server, which returns it at the next login.
    void savePlayerExtendInfo(std::string text);

    int getLv() const { return record_.lv; }
    int getExp() const { return record_.exp; }
    int getMaxExp() const { return record_.maxExp; }
    int getPhyStrenNum() const { return record_.tili; }
    int getPhyStrenMax() const { return record_.maxTili; }
    int getVip() const { return record_.vip; }
    int64_t getTotalCharge() const { return record_.totalCharge; }
    int getOpenCureGrid() const { return record_.maxCureGrid; }
    /// The card manager sets it from every cure answer that reports it.
    void setCureOpenGrid(int count) { record_.maxCureGrid = count; }

    int64_t getGoldNum() const { return record_.gold; }
    int64_t getShuijingNum() const { return record_.shuijing; }
    int64_t getDiamond() const { return record_.rmb; }
    int64_t getCureCoin() const { return record_.cureCoin; }
    int64_t getPvpGlory() const { return record_.pvpGlory; }
    int64_t getCardScore() const { return record_.cardScore; }
    int64_t getWoodInfo() const { return record_.wood; }
    int64_t getIronInfo() const { return record_.iron; }
    int64_t getClothInfo() const { return record_.cloth; }
    int64_t getRockInfo() const { return record_.rock; }
    int64_t getXuanIronInfo() const { return record_.xuanIron; }
    int64_t getSilkInfo() const { return record_.silk; }
    int64_t getQiRockInfo() const { return record_.qiRock; }
    /// The seven forge materials, `MoneyType` 11 to 17.
    std::array<int64_t, 7> getAllStuffInfo() const;
    int64_t getXlReelInfo() const { return record_.xlReel; }
    int64_t getXlReelGaoInfo() const { return record_.xlReelGao; }
    int64_t getQReelInfo() const { return record_.qReel; }
    int64_t getTsValInfo() const { return record_.tsVal; }
    int64_t getMaxTsValInfo() const { return record_.maxTsVal; }
    int64_t getFastFightCount() const { return record_.fastFightCoin; }
    int64_t getEvolveCoinByQuality(int quality) const { return record_.essenceOf(quality); }
    /// Nothing for a kind other than 1 to 3, 7 and 10 to 21.
    std::optional<int64_t> getMaterialNumById(int moneyType) const { return record_.amountOf(moneyType); }

    int getGoldBuyTiliCount() const { return record_.moneyCount; }
    int getDiamondBuyTiliCount() const { return record_.diamondCount; }
    int getGoldRecruitCount() const { return record_.moneyRecruitCount; }
    int64_t getNextFreeTiliTime() const { return record_.freeTiliTime; }
    int64_t getNextRewardTime() const { return record_.nextFreeAwardTime; }
    int64_t getNexVipFreeAwardTime() const { return record_.nextVipFreeAwardTime; }
    bool isTimeToGetFreeTili() const;
    bool isTimeToFreeRecruit() const;
    /// A hint that compares the day of the month alone; `SignInData::isSignInDue` is the rule.
    bool isTimeToSignIn() const;

    /// The answer replaces the cards, the teams, the arms and the campaign frontier.
    void roleDetailReq();
    /// Sends the request that follows this answer in the loading chain, or enters the world after the last.
    void progress(MsgId answer);
    void dispatchProgressEvent(MsgId answer) override;
    void reportFailure(MsgId answer, int code) override;

private:
    struct Managers;

    Managers& managers() const;
    void initData();
    void onEnterWorld(const cs::LoginRes& answer);
    void onRoleChgRes(const cs::CsRoleInfoChgRes& change);
    void onRoleDetailRes(const cs::DetailInfoRes& detail);
    void onSysTips(const cs::CsSysTip& tip);
    void onTiliRes(const cs::TiliActionRes& answer);
    /// A name or title that the server accepted becomes the player's.
    void onNameRes(const cs::NameRes& answer);
    void onCampRes(const cs::SelectCampRes& answer);

    std::shared_ptr<Net> net_;
    PlayerRecord& record_;
    const ServerClock& clock_;
    SessionDelegate& delegate_;
    std::unique_ptr<Managers> managers_;
    std::vector<engine::Subscription> answers_;
};

}  // namespace game
