#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/data/Model.h"
#include "app/data/cards/PlayerCard.h"

namespace game {

class ArenaTeams;
class MainPlayer;

struct CardChange {
    std::optional<Wid> wid;  ///< nothing for an addition
};

struct TeamChange {
    int teamIndex;  ///< from 1
};

namespace EVENT_CODE {
inline constexpr engine::Event<> REMOVECARD{"removeCard"};
inline constexpr engine::Event<CardChange> UPDATECARD{"updateCard"};
inline constexpr engine::Event<TeamChange> UPDATETEAM{"updateTeam"};
inline constexpr engine::Event<> UPDATECARDBOOK{"updateCardBook"};
// The growth answers that succeeded, once the cards have taken them; a refusal is a console line and no event. The
// cure answers alone tell every answer, refusals too, without a line. The changes to a card's values are pushed ahead
// of them.
/// The materials are used up.
inline constexpr engine::Event<> UPDATESTREN{"updateStren"};
/// Any cure answer, refusals included, after the cure slots and the number of open slots have taken it.
inline constexpr engine::Event<> UPDATECURE{"updateCure"};
/// The card, given, holds her new stunts.
inline constexpr engine::Event<Wid> UPDATESTUNT{"updateStunt"};
/// The experience gained.
inline constexpr engine::Event<int> UPDATETRAIN{"updateTrain"};
inline constexpr engine::Event<> UPDATESKILL{"updateSkill"};
inline constexpr engine::Event<> UPDATEEVOLVE{"updateEvolve"};
}  // namespace EVENT_CODE

struct CureSlot {
    int cardId;
    Wid cardWid;
    int64_t endTime;
};

struct BookEntry {
    int id;
    bool isOpen;  ///< the player has had the card
};

/// The player's cards, teams, cure slots and card book. Teams, positions and slots count from 1; a look-up that finds
/// no card gives null.
class CardManager : public engine::EventSource {
public:
    static constexpr int kTeamCount = 5;
    static constexpr int kTeamSize = 6;
    static constexpr int kCureSlotCount = 6;
    /// A cure ran out: the card is healed and her slot, given, is empty.
    static constexpr engine::Event<int> kCureEnded{"cureEnded"};

    /// The cure answers set the player's number of open cure slots.
    CardManager(Net& net, MainPlayer& player, const ServerClock& clock);

    // The bag.

    /// The live list, in the order the cards came. The sorts below leave it so.
    const CardList& getPlayerCardList() const { return cardPlayers_; }
    /// The bag in the order of the last sort, with the cards that came since at the end.
    CardList getSortedCardList() const;
    CardPtr getCardByWid(Wid wid) const { return findCard(cardPlayers_, wid); }
    /// The cards of these world ids that are still in the bag, in the same order.
    CardList cardsOf(const std::vector<Wid>& wids) const;
    /// The number of cards owned.
    int getMaxSlot() const { return static_cast<int>(cardPlayers_.size()); }
    /// The capacity.
    int getMaxGridNum() const { return maxGridNum_; }
    void setMaxGridNum(int capacity) { maxGridNum_ = capacity; }
    bool isCardExist(int cardId) const;
    /// True with at most one card of the kind.
    bool isNewCard(int cardId) const;

    /// A card that is not put in the bag, such as an opponent's. Null, with a console line, for an unknown kind.
    CardPtr buildCard(const cs::CardRecord& record) const;
    /// A card of a world id that is already owned takes the record instead.
    void createPlayerCard(const cs::CardRecord& record);
    void changeCard(const cs::CardRecord& record);
    void removeCard(Wid wid);
    /// Empties the bag, the teams and the cure slots. The book and the two flags stay.
    void resetAllData();

    // Each sort gives a sorted copy of the bag and remembers its order. It starts from the last sort's, so that cards
    // it finds equal stay in the order that the player saw them last, in any picker.

    CardList sortByCardLvDown();
    CardList sortByCardLvUp();
    CardList sortByCardTypeDown();
    CardList sortByCardTypeUp();
    CardList sortByQualityDown();
    /// `cards` in `sortByQualityDown`'s order, best first, ties keeping their order; remembers nothing.
    static CardList byQualityDown(CardList cards);
    CardList sortByQualityUp();
    CardList sortByInjuredLevel();
    /// These three sort by descending level first.
    CardList getPlayerCardListByType(int type);
    CardList getPlayerCardListByGrade(int grade);
    CardList getPlayerCardListByCareer(int career);

    // Teams. Look-ups skip a member that is no longer owned.

    CardList getTeamByIndex(int team) const;
    CardPtr getTeamPlayerByIndex(int team, int position) const;
    CardPtr getTeamPlayerByWid(int team, Wid wid) const { return findCard(getTeamByIndex(team), wid); }
    CardPtr getTeamLeader(int team) const { return getTeamPlayerByIndex(team, 1); }
    CardPtr getImportTeamLeader() const { return getTeamLeader(1); }
    int getTeamPlayerNum(int team) const { return static_cast<int>(getTeamByIndex(team).size()); }
    int getCardNumByGrade(int grade, int team) const;
    int getCardNumByCareer(int career, int team) const;
    int getTeamPlayerTotalLv(int team) const;
    int getTeamPlayerTotalSpy(int team) const;
    /// The action points that a fight with this team costs.
    int getTeamPlayerCostTotalTili(int team) const;
    bool isTeamPlayerByIdExist(int team, int cardId) const;
    /// Whether the card may not join the team because it holds a card of her group already. The card that she would
    /// replace (0 for none) does not count, and a card in a team is never kept out: she would swap places.
    bool isGroupOnTeam(int team, const PlayerCard& card, Wid replaced) const;
    /// Overwrites the position, or appends when the team is shorter.
    void addTeamPlayer(Wid wid, int team, int position);
    void setArenaTeams(const ArenaTeams& teams);

    /// Only the answer changes a team. Nothing is sent for a card that is not owned.
    void sendAddTeamPlayer(int team, Wid wid);
    void sendLeaveTeam(int team, Wid wid);
    void changeTeamInfo(int team, Wid teamWid, Wid pkgWid);

    // Healing.

    /// The running cures by slot. Each names an owned card.
    const std::map<int, CureSlot>& getCardCureInfo() const { return cureCardInfo_; }
    std::optional<CureSlot> getCardCureInfoByIndex(int slot) const;
    /// This slot alone counts from 0, as on the wire. A record of no owned card or of no slot is dropped.
    void addCardCureInfo(int wireSlot, const cs::CureRecord& record);
    void removeCardCureInfo(int slot);
    bool isCardOnCure(Wid wid) const;
    /// What is left of the cure in the slot, counting down between the ticks; 0 for an empty slot.
    int64_t cureMillisecondsLeft(int slot) const;
    /// True when no card is wounded.
    bool cureListEmpty() const;
    /// The beginner's hint that a card needs healing. It is no longer judged from level 10 on.
    bool isNewCureCard() const { return isNewCure_; }
    void newCureJudge();

    /// Whether to ask before diamonds make up for crystal in stunt learning.
    bool isStuntCostTips() const { return bStuntTipsCost_; }
    void setStuntCostTipsState(bool ask) { bStuntTipsCost_ = ask; }

    // The book.

    void onBookInfoReq();
    void insertBookInfo(int cardId);
    /// Whether the kind's entry is open; nothing for a kind without an entry.
    std::optional<bool> isCardInBook(int cardId) const;
    std::optional<BookEntry> getCardBookInfo(int slot) const;

private:
    static bool isTeam(int team) { return team >= 1 && team <= kTeamCount; }
    /// The last team that lists the card, or 0.
    int teamListing(Wid wid) const;
    void sendTeamChange(int op, int team, const PlayerCard* leaving, const PlayerCard* joining);
    void onTeamRes(const cs::CsTeamChgRes& answer);
    void onCardChange(const cs::CsCardInfoChgRes& change);
    void onBookRes(const cs::TujianRes& answer);
    void onCureRes(const cs::CsCardCureRes& answer);
    void onStrenRes(const cs::CsCardStrenRes& answer);
    void onStuntRes(const cs::CardStuntRes& answer);
    void onTrainRes(const cs::CardXlRes& answer);
    void onActiveRes(const cs::CardActiveRes& answer);
    void onEvolveRes(const cs::CardEvolveRsp& answer);
    /// Charges the running cures with the time since the last tick.
    void countCures();
    /// Heals the cards whose cure has run out, then waits for the next end, or a second at most.
    void tickCures();
    void scheduleCures();

    Net& net_;
    MainPlayer& player_;
    std::shared_ptr<CardOwner> owner_;
    CardList cardPlayers_;
    /// The world ids in the order of the last sort.
    std::vector<Wid> sortedWids_;

    /// A sorted copy of the last sort's order, which it replaces.
    template <class Key>
    CardList sortBy(Key key);
    /// Remembers `sorted` as the last sort's order.
    CardList remember(CardList sorted);
    int maxGridNum_ = 0;
    std::array<std::vector<Wid>, kTeamCount> cardPlayerTeam_;
    std::map<int, CureSlot> cureCardInfo_;
    std::map<int, BookEntry> cardBookIds_;
    bool isNewCure_ = false;
    bool bStuntTipsCost_ = true;
    std::vector<engine::Subscription> answers_;
    engine::Subscription healing_;
    /// On the device's clock; with the part of a millisecond that the cures have not been charged yet.
    double lastCount_ = 0;
    double uncounted_ = 0;
};

}  // namespace game
