/*
 * Lists the wounded cards in a strip from its own layout and hands the chosen one to the cure
 * slot's owner. A tap and the tutorial step both end in cureCardSelResponse, which checks the
 * price before it reports and closes. Each way out of the picker has to show the root panel again,
 * since the base class knows nothing of it.
 */
#include "app/screens/cards/picker/CardCureSelLayer.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "app/shell/Globals.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "config/MessageTips.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"

namespace game {

using namespace engine;

namespace {

// Lies above the filter and rank panels, which CardGrid adds at 30.
constexpr int kToastZ = 100;

void setHeroFilterPanelPos(Node& panel) {
    panel.get("RankBtnBg").setPosition({229, 649});
}

void setRankFilterPosPanel(Node& panel) {
    panel.get("RankBtnBg").setPosition({232, 488});
}

}  // namespace

CardCureSelLayer::CardCureSelLayer(int cureIndex, CallBack cardSelCallBack, Node& rootPanel)
    : cureIndex_(cureIndex),
      cardSelCallBack_(std::move(cardSelCallBack)),
      rootPanel_(&rootPanel),
      msgBox_(addAt<MessageBoxLayer>(kToastZ)) {
    setY(kRaise);
}

void CardCureSelLayer::initUI() {
    // The layer stands 50 points up, so the mask goes down by as much and starts at the scene's
    // origin again.
    addMaskLayer().setY(-kRaise);
    add<Layout>("Json/GameBaseLayer/CardCureSelLayer.json");
    // Must come before attachTableView, which loads the table from this list at once.
    listInOrder(&CardManager::sortByInjuredLevel);
    auto& table = get<TableView>("CardTable");
    // Kept before the table loads, because cellSize and tileCenter read it while the cells are
    // filled.
    cell_ = table.cellSize();
    attachTableView(table.setCellSize(cellSize()));

    Node& filterPanel = initHeroTypeSelLayer();
    Node& rankPanel = initRankTypeSelLayer();
    setHeroFilterPanelPos(filterPanel);
    setRankFilterPosPanel(rankPanel);
    get("ShowTypeBtn").onTap([&filterPanel] { filterPanel.show(); });
    get("RankBtn").onTap([&rankPanel] { rankPanel.show(); });
}

void CardCureSelLayer::addBackKeyPadEvent() {
    get("BackBtn").onTap([this] { closeWith([this] { showRootPanel(); }); });
}

// A card with 300 of 500 points is listed; one with 500 of 500, or one already on cure, is not.
bool CardCureSelLayer::isListed(const PlayerCard& card) const {
    return card.getHp() < card.getMaxHp() && !mainPlayer().getCardManager().isCardOnCure(card.getWid());
}

Size CardCureSelLayer::cellSize() const {
    return cell_;
}

Vec2 CardCureSelLayer::tileCenter(int /*place*/) const {
    return {cell_.width / 2, cell_.height / 2};
}

void CardCureSelLayer::decorate(CardLayer& tile) {
    tile.showCureCostInfo();
}

void CardCureSelLayer::setCardTouchFunc(CardLayer& tile) {
    attachGesture(tile, {.onTap = [this, card = tile.cardInfo()] { cureCardSelResponse(*card); }, .list = tableView()});
}

void CardCureSelLayer::cureCardSelResponse(const PlayerCard& card) {
    // A refusal only shows its text: the picker stays open and another card can be tried.
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kGold, card.getCureCostGold()))
        return msgBox_.showText(*refusal);
    // closeWith runs this before it returns, so capturing `card` by reference is enough.
    closeWith([&] {
        cardSelCallBack_(cureIndex_, card.getWid());
        showRootPanel();
    });
}

void CardCureSelLayer::showRootPanel() {
    // Held weakly, as the panel may have ended before the picker closes.
    if (rootPanel_) rootPanel_->show();
}

void CardCureSelLayer::onEntered() {
    const std::optional<int> step = guideStepOf("curePicker.pick");
    if (!step || !guideManager().takeCureDue()) return;
    // The test accepts every card, so this is the first one in the list.
    CardLayer* tile = revealCard([](const PlayerCard&) { return true; });
    if (!tile) {
        // abandonGuide removes the picker without closeWith, so the panel has to be shown here.
        showRootPanel();
        return abandonGuide();
    }
    // In its own place it would light half of the back button and miss the card's foot.
    tile->guidePic().setPosition(tile->get("_cardBg").position());
    // Takes the same path as a tap, price check included.
    const GuideEntry cure{&tile->guidePic(), ifAlive([this, card = tile->cardInfo()] { cureCardSelResponse(*card); })};
    guideManager().guideByStep(*step, {cure, toolBarEntry()});
}

}  // namespace game
