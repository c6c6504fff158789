#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "app/data/cards/PlayerCard.h"
#include "engine/scene/Layer.h"

namespace engine {
class TableView;
}

namespace game {

class CardLayer;
class CardManager;

/// What every card picker lists its cards with: a table of the owned cards, perhaps after a leave cell, with a filter,
/// six sort orders and a detail toggle. It gives no result; a tap on a tile is the subclass's.
///
/// A grid builds itself when it first comes on stage, so that the steps a subclass replaces take part.
class CardGrid : public engine::Layer {
protected:
    static constexpr int kMaskZ = -1;

    /// `firstWid` is listed first, whatever the order; 0 for none.
    explicit CardGrid(Wid firstWid);

    void onEnter() override;

    // The steps that a subclass may replace.

    virtual void initUI();
    /// Binds the on-screen back button, which closes the picker; the device's back key does not reach pickers.
    virtual void addBackKeyPadEvent();
    virtual bool hasLeaveCell() const { return false; }
    virtual void onLeaveCellTapped() {}
    /// Whether the card belongs in this picker, whatever the filter.
    virtual bool isListed(const PlayerCard&) const { return true; }
    virtual int cardsPerRow() const { return 6; }
    virtual engine::Size cellSize() const { return {584, 372}; }
    /// Where the middle of a row's tile lies, by its place from 0.
    virtual engine::Vec2 tileCenter(int place) const { return {105.f * (place + 1) - 50, 205.5f}; }
    /// Shows the marks and shades of a new tile.
    virtual void decorate(CardLayer& tile);
    virtual void setCardTouchFunc(CardLayer& tile) = 0;

    // What subclasses build with.

    engine::Node& addMaskLayer();
    void setTitle(std::string_view title);
    engine::Node& initHeroTypeSelLayer();
    engine::Node& initRankTypeSelLayer();
    /// Hangs a vertical table of that height from "TopBg2", and loads it.
    void initTableView(float height);
    void attachTableView(engine::TableView& table);
    /// One of the card manager's sorts.
    using Order = CardList (CardManager::*)();
    /// Lists every card of this picker, in the picker's order.
    void resetCardLayer();
    /// Makes that the picker's order, and lists every card in it.
    void listInOrder(Order order);
    /// Null when nothing is listed.
    CardPtr firstListedCard() const;
    /// Null until the table is made.
    engine::TableView* tableView() const { return tableView_; }
    /// The tiles of the rows in view.
    std::vector<CardLayer*> builtTiles() const;
    /// Scrolls the first listed card that passes the test into view and gives its tile; null when there is none.
    CardLayer* revealCard(const std::function<bool(const PlayerCard&)>& test);
    CardLayer* getCardSlotById(int cardId);

    Wid slotWid() const { return wid_; }
    bool showsDetail() const { return bShowDetail_; }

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
    void addContentToCell(engine::Node& cell, int row);
    void createLeaveBtn(engine::Node& cell);

    Wid wid_;
    /// Every place of the grid in order; 0 is the leave cell.
    std::vector<Wid> cardWids_;
    Order order_;
    /// A tile ends when its row scrolls away.
    std::map<Wid, engine::Weak<CardLayer>> cardLayers_;
    engine::TableView* tableView_ = nullptr;
    bool bShowDetail_ = false;
    bool isBuilt_ = false;
};

}  // namespace game
