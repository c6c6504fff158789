#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/data/cards/PlayerCard.h"
#include "app/shell/guide/GuideManager.h"
#include "engine/scene/Layer.h"

namespace engine {
class TableView;
}

namespace game {

class CardLayer;
class CardManager;

/// The picker of a card for a team slot, and the base of all card pickers: a grid of the owned cards with a filter,
/// six sort orders and a detail toggle. It sends nothing; it hands its owner one result and closes.
///
/// A picker builds itself when it first comes on stage, so that the steps a subclass replaces take part.
class CardSelLayer : public Layer {
public:
    struct Result {
        Wid teamWid;  ///< the card that is in the slot, or 0
        Wid pkgWid;   ///< the card chosen, or 0 for the leave cell
    };
    using CallBack = std::function<void(const Result&)>;

    /// `wid` is the card in the edited slot, 0 when that is empty. `ownerStep` is the owner's widget that the
    /// tutorial lights after the pick: here the next slot to fill.
    CardSelLayer(Wid wid, CallBack callBack, std::optional<int> teamIndex, GuideEntry ownerStep = {});

protected:
    static constexpr int kMaskZ = -1;

    /// For a picker that edits no slot and has a result of its own, or none.
    explicit CardSelLayer(GuideEntry ownerStep = {}) : CardSelLayer(0, {}, {}, std::move(ownerStep)) {}

    void onEnter() override;
    /// Starts the tutorial's step for a team slot; nothing in a picker without a team.
    void onEntered() override;

    // The steps that a subclass may replace.

    virtual void initUI();
    /// Binds the on-screen back button, which closes the picker; the device's back key does not reach pickers.
    virtual void addBackKeyPadEvent();
    virtual bool hasLeaveCell() const { return teamIndex_.has_value(); }
    /// Whether the card belongs in this picker, whatever the filter.
    virtual bool isListed(const PlayerCard&) const { return true; }
    virtual int cardsPerRow() const { return 6; }
    virtual Size cellSize() const { return {584, 372}; }
    /// Where the middle of a row's tile lies, by its place from 0.
    virtual Vec2 tileCenter(int place) const { return {105.f * (place + 1) - 50, 205.5f}; }
    /// Shows the marks and shades of a new tile.
    virtual void decorate(CardLayer& tile);
    virtual void setCardTouchFunc(CardLayer& tile);

    // What subclasses build with.

    Node& addMaskLayer();
    void setTitle(std::string_view title);
    Node& initHeroTypeSelLayer();
    Node& initRankTypeSelLayer();
    /// Hangs a vertical table of that height from "TopBg2", and loads it.
    void initTableView(float height);
    void attachTableView(TableView& table);
    /// One of the card manager's sorts.
    using Order = CardList (CardManager::*)();
    /// Lists every card of this picker, in the picker's order.
    void resetCardLayer();
    /// Makes that the picker's order, and lists every card in it.
    void listInOrder(Order order);
    /// Null until the table is made.
    TableView* tableView() const { return tableView_; }
    /// The tiles of the rows in view.
    std::vector<CardLayer*> builtTiles() const;
    /// Scrolls the first listed card that passes the test into view and gives its tile; null when there is none.
    CardLayer* revealCard(const std::function<bool(const PlayerCard&)>& test);
    CardLayer* getCardSlotById(int cardId);

    Wid slotWid() const { return wid_; }
    bool showsDetail() const { return bShowDetail_; }
    const GuideEntry& ownerStep() const { return ownerStep_; }

    /// Gives the result with that card and closes.
    void cardSelResponse(Wid pkgWid);
    /// Runs `report`, unless the picker has closed already, and closes it.
    void closeWith(const Callback& report);
    /// The tutorial's entry that lights a tile and picks its card.
    GuideEntry pickEntry(CardLayer& tile);
    /// With no card to light the player would be locked in; at home the tutorial repairs itself.
    void abandonGuide();

private:
    void addButtonListener();
    void filterCardByType(int filter);
    void rankCardByType(int sort);
    void resetCardByGrade(int grade);
    void resetCardByCareer(int career);
    void listFiltered(const CardList& cards);
    void clearCardLayer() { cardWids_.clear(); }
    int cellCount() const;
    void reloadData();
    void addContentToCell(Node& cell, int row);
    void createLeaveBtn(Node& cell);

    /// Whether the same-group rule bars the card from the edited team.
    bool isCardAlreadyOnTeam(const PlayerCard& card) const;

    void guideSelOneCard(int step, CardLayer* tile, GuideEntry next);

    Wid wid_;
    CallBack callBack_;
    std::optional<int> teamIndex_;
    GuideEntry ownerStep_;
    /// Every place of the grid in order; 0 is the leave cell.
    std::vector<Wid> cardWids_;
    Order order_;
    /// A tile ends when its row scrolls away.
    std::map<Wid, Weak<CardLayer>> cardLayers_;
    TableView* tableView_ = nullptr;
    bool bShowDetail_ = false;
    bool isBuilt_ = false;
    bool isClosed_ = false;
};

}  // namespace game
