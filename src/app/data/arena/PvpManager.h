#pragma once

#include <vector>

#include "app/data/Model.h"
#include "app/data/arena/PvpRecords.h"
#include "app/data/cards/CardOwner.h"
#include "app/data/cards/PlayerCard.h"

namespace game {

class CardManager;

struct PvpEntry {
    int spy;  ///< 1 when the scouting succeeded
};

namespace PVP_EVENT {
inline constexpr engine::Event<> ALL_INFO{"PVP_ALL_INFO"};
inline constexpr engine::Event<PvpEntry> ENTER_PVP{"PVP_ENTER"};
inline constexpr engine::Event<> GLORY_STORE{"PVP_SHOP_INFO"};
inline constexpr engine::Event<cs::JjcRes> START_FIGHT{"PVP_START_FIGHT"};
inline constexpr engine::Event<> STORE_BUY{"PVP_BUY"};
inline constexpr engine::Event<> UPDATE_ENEMYINFO{"PVP_UPDATE_ENEMYINFO"};
inline constexpr engine::Event<> UPDATE_RANKLIST{"PVP_UPDATE_RANKLIST"};
inline constexpr engine::Event<> UPDATE_TEAM{"PVP_UPDATE_TEAM"};
/// Carries at most six cards.
inline constexpr engine::Event<std::vector<ViewedCard>> VIEW_TEAM{"PVP_IEW_TEAM"};
}  // namespace PVP_EVENT

/// The arena: the player's record and two teams, the current opponent, the top list and the store's counts.
/// A request changes nothing here until it is answered.
class PvpManager final : public engine::EventSource, public ArenaTeams {
public:
    /// The arena's team number in a request to fight.
    static constexpr int TeamIndex = 5;

    PvpManager(Net& net, LoadingProgress& progress, const PlayerRecord& record, CardManager& cards);

    const PvpInfo& getPvpInfo() const { return pvpInfo_; }
    int64_t getFightNumRecoverTime() const { return pvpInfo_.addFightNumTime; }
    const EnemyInfo& getEnemyInfo() const { return enemyInfo_; }
    const CardList& getEnemyDefTeamPlayer() const { return enemyTeamInfo_; }
    const std::vector<RankEntry>& getRankInfo() const { return rankListInfo_; }
    const std::vector<StoreCount>& getShopInfo() const { return gloryStoreInfo_; }
    /// 0 for a good without a count.
    int getBuyNum(int goodId) const;
    void refreshShopInfo(StoreCount count);

    /// Copies that had full HP when they were made. While the flag is 1, fresh copies of campaign team 1.
    CardList getAtkTeam() const;
    /// The owned cards themselves.
    CardList getDefTeam() const;
    CardPtr getAtkTeamPlayerByWid(Wid wid) const { return findCard(getAtkTeam(), wid); }
    CardPtr getDefTeamPlayerByWid(Wid wid) const { return findCard(getDefTeam(), wid); }
    enum class Side { ATTACK, DEFENCE };
    CardList teamOf(Side side) const { return side == Side::ATTACK ? getAtkTeam() : getDefTeam(); }
    /// Whether a member of the side other than the card `except` (0 for none) is of the group.
    bool holdsGroup(Side side, int groupId, Wid except = 0) const;
    bool isCardOnPvpAtkTeam(int groupId) const { return holdsGroup(Side::ATTACK, groupId); }
    bool isCardOnPvpDefTeam(int groupId) const { return holdsGroup(Side::DEFENCE, groupId); }
    /// Whether the card may not take the slot of the card `replaced` (0 for an empty slot): only an empty slot refuses
    /// a card of a group that the side holds, the card herself included.
    bool isGroupOnTeam(Side side, const PlayerCard& card, Wid replaced) const;
    bool holdsCard(Wid wid) const override;
    /// These overwrite the slot, counted from 1, or append when the team is shorter.
    void addAtkTeamPlayer(CardPtr card, int slot);
    void addDefTeamPlayer(const CardPtr& card, int slot);

    void reqAllPvpInfo();
    /// Asks for the current opponent.
    void reqDefenceInfo();
    /// Spends a change on another opponent.
    void reqChgEnemy();
    void reqEnterPvp(int enemyRank);
    void reqBuyFightNum();
    void reqRankInfo();
    void reqTeamCardView(int rank);
    void reqShopInfo();
    void reqBuyItem(int goodId);

    void sendAddAtkTeamPlayer(Wid pkgWid, int pkgId) { chgAtkTeamPlayer(0, 0, pkgWid, pkgId); }
    void sendRemoveAtkTeamPlayer(Wid teamWid, int teamId) { chgAtkTeamPlayer(teamWid, teamId, 0, 0); }
    void chgAtkTeamPlayer(Wid teamWid, int teamId, Wid pkgWid, int pkgId);
    void sendAddDefTeamPlayer(Wid pkgWid, int pkgId) { chgDefTeamPlayer(0, 0, pkgWid, pkgId); }
    void sendRemoveDefTeamPlayer(Wid teamWid, int teamId) { chgDefTeamPlayer(teamWid, teamId, 0, 0); }
    void chgDefTeamPlayer(Wid teamWid, int teamId, Wid pkgWid, int pkgId);
    /// Sends the edit that a picker's result stands for: `teamWid` leaves and `pkgWid` joins, 0 meaning no card.
    void editAtkTeam(Wid teamWid, Wid pkgWid);
    void editDefTeam(Wid teamWid, Wid pkgWid);

private:
    void onPvpRes(const cs::JjcRes& answer);
    void onAllInfo(const cs::JjcInfo& info);
    void onEnemy(const cs::JjcEnemy& enemy);
    void onTopList(const cs::JjcTopList& list);
    void onTeamView(const cs::JjcRes& answer);
    void onShopInfo(const cs::JjcShopInfo& info);
    void takeAtkTeam(const cs::TeamRecord& team);
    void takeDefTeam(const cs::TeamRecord& team);
    CardList ownedMembers(const cs::TeamRecord& team) const;
    void editTeam(const CardList& team, Wid teamWid, Wid pkgWid, void (PvpManager::*send)(Wid, int, Wid, int));

    Net& net_;
    LoadingProgress& progress_;
    const PlayerRecord& record_;
    const CardManager& cards_;
    PvpInfo pvpInfo_;
    EnemyInfo enemyInfo_;
    CardList atkTeamInfo_;
    std::vector<Wid> defTeamInfo_;  // not the cards, which a role detail replaces
    CardList enemyTeamInfo_;
    std::vector<RankEntry> rankListInfo_;
    std::vector<StoreCount> gloryStoreInfo_;
    engine::Subscription answers_;
};

}  // namespace game
