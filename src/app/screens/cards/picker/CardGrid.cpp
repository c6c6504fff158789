/*
 * Keeps an ordered list of card ids and shows it as rows of tiles. Filters and sorts only rebuild
 * that list; reloadData then has the table ask for its cells again, and addContentToCell makes the
 * tiles from the ids. Tiles exist just for the rows in view, so they are held weakly and code that
 * needs a certain tile has to scroll to it first. The list must therefore be ready before the
 * table is attached or reloaded.
 */
#include "app/screens/cards/picker/CardGrid.h"

#include <algorithm>

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/CardLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "app/shell/widgets/ChoicePanel.h"
#include "config/Assets.h"
#include "config/Message.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

namespace game {

using namespace engine;

namespace {

constexpr Wid kLeaveCell = 0;
constexpr int kPanelZ = 30;
/// What the bars above and below the table take of the screen's height.
constexpr float kTableMargin = 428;
constexpr float kTableTop = 4;

// Filters 1 to 5 are grades, 6 to 10 are careers 1 to 5, and 11 is the whole list.
constexpr int kGradeFilters = 5;
constexpr int kAllFilter = 11;

// The numbers are those the rank panel reports and also index MESSAGE_RANKTYPE, so the order here
// is bound to both. RAREUP, the last, sets the panel's range.
enum class RankType { HEROTYPEDOWN = 1, HEROTYPEUP, LVDOWN, LVUP, RAREDOWN, RAREUP };

CardManager& cards() {
    return mainPlayer().getCardManager();
}

/// The titles include the sixth grade, which has no filter.
std::string_view filterTitle(int filter) {
    // Filter 5 takes title 5, filter 6 takes title 7 and filter 11 takes title 12.
    return MESSAGE_HEROTYPE[filter <= kGradeFilters ? filter : filter + 1];
}

}  // namespace

CardGrid::CardGrid(Wid firstWid) : wid_(firstWid), order_(&CardManager::sortByQualityDown) {}

void CardGrid::onEnter() {
    // A layer can enter the stage more than once, and a second build would add every widget again.
    if (std::exchange(isBuilt_, true)) return;
    initUI();
    addBackKeyPadEvent();
}

void CardGrid::initUI() {
    addMaskLayer();
    add<Layout>("Json/GameBaseLayer/CardSelLayer.json");
    label("HeroCountLabel").setText(formatText("%d/%d", cards().getMaxSlot(), cards().getMaxGridNum()));
    // Fills the list before initTableView, whose first load already reads it.
    listInOrder(&CardManager::sortByQualityDown);
    initTableView(screenSize().height - kTableMargin);
    addButtonListener();
}

Node& CardGrid::addMaskLayer() {
    // Lies behind the layer's other content. The name lets a subclass find the mask and remove it.
    return addAt<ColorLayer>(kMaskZ, Color{0, 0, 0, 150}).setName("maskLayer");
}

void CardGrid::setTitle(std::string_view title) {
    label("RibbonTitle").setText(title);
}

void CardGrid::addButtonListener() {
    // The panels are built on their first use: most visits to a picker open neither.
    onButton(get("ShowTypeBtn"), showMadeOnFirstTap([this]() -> Node& { return initHeroTypeSelLayer(); }));
    onButton(get("RankBtn"), showMadeOnFirstTap([this]() -> Node& { return initRankTypeSelLayer(); }));
    get<CheckBox>("DetalBtn").onChange([this](bool ticked) {
        app().playSound(SOUNDS_FX::NORMALBTN);
        // Set before the reload, because decorate reads it for each tile that is made anew.
        bShowDetail_ = ticked;
        label("DetailLabel").setText(ticked ? MESSAGE_DETAIL::OPEN : MESSAGE_DETAIL::CLOSE);
        reloadData();
    });
}

void CardGrid::addBackKeyPadEvent() {
    onButton(get("BackBtn"), [this] { removeFromParent(); }, {.sound = SOUNDS_FX::RETURNBTN});
}

Node& CardGrid::initHeroTypeSelLayer() {
    constexpr ChoicePanel::Widgets kWidgets{"Json/GameBaseLayer/FilterLayer.json", "Filter_Center", "Type", kAllFilter};
    return addAt<ChoicePanel>(kPanelZ, kWidgets, [this](int filter) { filterCardByType(filter); });
}

Node& CardGrid::initRankTypeSelLayer() {
    constexpr ChoicePanel::Widgets kWidgets{"Json/GameBaseLayer/RankLayer.json", "Panel_Center", "RankBtn",
                                            static_cast<int>(RankType::RAREUP)};
    return addAt<ChoicePanel>(kPanelZ, kWidgets, [this](int sort) { rankCardByType(sort); });
}

void CardGrid::filterCardByType(int filter) {
    if (filter == kAllFilter) {
        resetCardLayer();
    } else if (filter <= kGradeFilters) {
        resetCardByGrade(filter);
    } else {
        resetCardByCareer(filter - kGradeFilters);
    }
    // The list has to be rebuilt by now, since the number of rows is taken from it.
    reloadData();
    tableView_->scrollToStart();
    label("RoleTypeLabel").setText(filterTitle(filter));
}

// Sorting drops any filter: the whole list comes back in the new order. order_ has to be set
// before filterCardByType, which sorts by it through resetCardLayer.
void CardGrid::rankCardByType(int sort) {
    switch (static_cast<RankType>(sort)) {
        case RankType::HEROTYPEDOWN: order_ = &CardManager::sortByCardTypeDown; break;
        case RankType::HEROTYPEUP: order_ = &CardManager::sortByCardTypeUp; break;
        case RankType::LVDOWN: order_ = &CardManager::sortByCardLvDown; break;
        case RankType::LVUP: order_ = &CardManager::sortByCardLvUp; break;
        case RankType::RAREDOWN: order_ = &CardManager::sortByQualityDown; break;
        case RankType::RAREUP: order_ = &CardManager::sortByQualityUp; break;
    }
    filterCardByType(kAllFilter);
    label("RankLabel").setText(MESSAGE_RANKTYPE[sort]);
}

// Puts the leave cell first, then the slot's own card, then the rest in the current order. The
// slot's card is added without asking isListed, and the loop passes over it so that it does not
// appear twice. With a leave cell, slot card 7 and the sorted cards 9, 7, 3, the list is 0, 7, 9,
// 3.
void CardGrid::resetCardLayer() {
    clearCardLayer();
    if (hasLeaveCell()) cardWids_.push_back(kLeaveCell);
    if (wid_ != 0) cardWids_.push_back(wid_);
    for (const CardPtr& card : (cards().*order_)()) {
        if (card->getWid() != wid_ && isListed(*card)) cardWids_.push_back(card->getWid());
    }
}

void CardGrid::listInOrder(Order order) {
    order_ = order;
    resetCardLayer();
}

void CardGrid::resetCardByGrade(int grade) {
    // A filter orders the whole list by level, also for the "all" filter after it.
    order_ = &CardManager::sortByCardLvDown;
    listFiltered(cards().getPlayerCardListByGrade(grade));
}

void CardGrid::resetCardByCareer(int career) {
    order_ = &CardManager::sortByCardLvDown;
    listFiltered(cards().getPlayerCardListByCareer(career));
}

// Keeps the order in which the matches come and, unlike resetCardLayer, gives the slot's card no
// place of its own at the front. A filter without matches gets no leave cell either, so the list
// stays empty and "EmptyHint" appears.
void CardGrid::listFiltered(const CardList& matches) {
    clearCardLayer();
    if (hasLeaveCell() && !matches.empty()) cardWids_.push_back(kLeaveCell);
    for (const CardPtr& card : matches) {
        if (isListed(*card)) cardWids_.push_back(card->getWid());
    }
}

void CardGrid::initTableView(float height) {
    TableView& table = get("TopBg2").add<TableView>(Size{screenSize().width, height}, cellSize());
    // Keeps the table's upper edge at kTableTop whatever its height: one of 600 starts at -596 and
    // ends at 4.
    table.setPosition({0, kTableTop - height});
    attachTableView(table);
}

// The pointer and the fill callback are set before reloadData, which needs both. Subclasses with a
// table in their own layout come in here instead of through initTableView.
void CardGrid::attachTableView(TableView& table) {
    tableView_ = &table;
    table.onFillCell([this](Node& cell, int row) { addContentToCell(cell, row); }).setName("CardTable");
    reloadData();
}

CardPtr CardGrid::firstListedCard() const {
    for (const Wid wid : cardWids_) {
        if (wid == kLeaveCell) continue;
        // An id in the list may belong to a card the manager no longer has; the search then goes
        // on.
        if (CardPtr card = cards().getCardByWid(wid)) return card;
    }
    return nullptr;
}

int CardGrid::cellCount() const {
    // Rounds up, so that a part-filled row counts: with six per row, 13 places give 18 / 6 = 3
    // rows, 12 give 2 and none give 0.
    return (static_cast<int>(cardWids_.size()) + cardsPerRow() - 1) / cardsPerRow();
}

void CardGrid::reloadData() {
    tableView_->reloadData(cellCount());
    get("EmptyHint").setVisible(cardWids_.empty());
}

void CardGrid::addContentToCell(Node& cell, int row) {
    // Tiles that ended with their rows leave null entries behind; they are dropped before new ones
    // are added.
    std::erase_if(cardLayers_, [](const auto& entry) { return !entry.second; });
    const int first = row * cardsPerRow();
    // The last row may be short: with 13 places and six per row, row 2 starts at 12 and gets one
    // tile.
    for (int place = 0; place < cardsPerRow() && first + place < std::ssize(cardWids_); ++place) {
        const Wid wid = cardWids_[first + place];
        if (wid == kLeaveCell) {
            createLeaveBtn(cell);
        } else if (CardPtr card = cards().getCardByWid(wid)) {
            CardLayer& tile = cell.add<CardLayer>(std::move(card));
            tile.setName("Card_" + std::to_string(wid)).setAnchor({0.5f, 0.5f}).setPosition(tileCenter(place));
            decorate(tile);
            setCardTouchFunc(tile);
            // Replaces the entry of an earlier tile of the same card, so the map points to the
            // newest one.
            cardLayers_[wid] = &tile;
        }
    }
}

void CardGrid::createLeaveBtn(Node& cell) {
    static constexpr std::string_view kNormal = "Json/GameBaseLayer/CardSelUI/btn_outteam_nor.png";
    static constexpr std::string_view kPressed = "Json/GameBaseLayer/CardSelUI/btn_outteam_pre.png";
    // A tile's picture and name panel are not centred on its box, and the leave cell lines up with them.
    constexpr Vec2 kDrop{0, -24};

    Node& picture = cell.add<Sprite>("Json/GameBaseLayer/CardSelUI/map_out.png").setPosition(tileCenter(0) + kDrop);
    Sprite& button = picture.add<Sprite>(kNormal);
    button.setName("LeaveBtn").centerInParent();
    // Swallows the touch, unlike a card's gesture, so that a press on the button does not also
    // move the list.
    button.listenToTouches({.began =
                                [&button](const Touch& touch) {
                                    if (!button.hitTest(touch.position)) return TouchClaim::Decline;
                                    button.setTexture(kPressed);
                                    return TouchClaim::Swallow;
                                },
                            .ended =
                                [this](const Touch&) {
                                    app().playSound(SOUNDS_FX::NORMALBTN);
                                    onLeaveCellTapped();
                                },
                            .cancelled = [&button](const Touch&) { button.setTexture(kNormal); }});
}

// Checks each entry, because null ones stay in the map until the next cell is filled.
std::vector<CardLayer*> CardGrid::builtTiles() const {
    std::vector<CardLayer*> tiles;
    for (const auto& [wid, tile] : cardLayers_) {
        if (tile) tiles.push_back(tile.get());
    }
    return tiles;
}

CardLayer* CardGrid::revealCard(const std::function<bool(const PlayerCard&)>& test) {
    const auto found = std::ranges::find_if(cardWids_, [&](Wid wid) {
        const CardPtr card = cards().getCardByWid(wid);
        // Passes over places that have no card, such as the leave cell.
        return card && test(*card);
    });
    if (found == cardWids_.end()) return nullptr;
    // Has to come before the lookup, since the tile is made when its row comes into view. Place 13
    // with six per row lies in row 2.
    tableView_->scrollToRow(static_cast<int>(found - cardWids_.begin()) / cardsPerRow());
    // Gives null if no tile was made; the empty entry this may add is dropped when a cell is next
    // filled.
    return cardLayers_[*found].get();
}

CardLayer* CardGrid::getCardSlotById(int cardId) {
    // Compares the card's id, not its wid: of several owned cards with that id, the first in the
    // list is taken.
    return revealCard([cardId](const PlayerCard& card) { return card.getId() == cardId; });
}

void CardGrid::decorate(CardLayer& tile) {
    if (bShowDetail_) tile.showCardDetailView();
}

}  // namespace game
