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

constexpr int kToastZ = 100;
// A column of plates at the size that the layout's cell has at the least height.
constexpr float kColumnWidth = 106;
constexpr float kRowGap = 4;

/// The highest point that the node and what it holds show.
float shownTop(Node& node) {
    float top = node.worldBox().isEmpty() ? -1e9f : node.worldBox().top();
    for (Node* child : node.children()) {
        if (child->isVisible()) top = std::max(top, shownTop(*child));
    }
    return top;
}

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
    addMaskLayer().setY(-kRaise);
    add<Layout>("Json/GameBaseLayer/CardCureSelLayer.json");
    listInOrder(&CardManager::sortByInjuredLevel);
    auto& table = get<TableView>("CardTable");
    stripHeight_ = table.size().height;
    cell_ = table.cellSize();
    fitColumn();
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

bool CardCureSelLayer::isListed(const PlayerCard& card) const {
    return card.getHp() < card.getMaxHp() && !mainPlayer().getCardManager().isCardOnCure(card.getWid());
}

void CardCureSelLayer::fitColumn() {
    CardPtr first = firstListedCard();
    if (!first) return;
    // What a tile shows with its plate reaches from the badges over its card down to the cure time; the plate's
    // picture ends in a clear foot under it, which may overlap the next plate. Measured on a tile of the cell's size.
    CardLayer& probe = add<CardLayer>(std::move(first));
    probe.setAnchor({0.5f, 0.5f}).setScale(grow());
    const float middle = probe.worldPosition().y;
    probe.showCureCostInfo();
    reachAbove_ = shownTop(probe) - middle;
    reachBelow_ = middle - probe.get("CureTime").worldBox().bottom();
    probe.removeFromParent();
    // The first plate stands where it stands in a single cell; as many more follow under it as the strip holds.
    const float firstTop = stripHeight_ - cell_.height / 2 + reachAbove_;
    const float plate = reachAbove_ + reachBelow_;
    rows_ = std::max(1, static_cast<int>((firstTop + kRowGap) / (plate + kRowGap)));
}

float CardCureSelLayer::grow() const {
    return cell_.width / kColumnWidth;
}

Size CardCureSelLayer::cellSize() const {
    return cell_;
}

Vec2 CardCureSelLayer::tileCenter(int place) const {
    // The tile is centred in a cell that hangs from the strip's top, and the plates of a column follow one another.
    const float step = reachAbove_ + reachBelow_ + kRowGap;
    return {cell_.width / 2, stripHeight_ - cell_.height / 2 - step * static_cast<float>(place)};
}

void CardCureSelLayer::decorate(CardLayer& tile) {
    tile.setScale(grow());
    tile.showCureCostInfo();
}

void CardCureSelLayer::setCardTouchFunc(CardLayer& tile) {
    attachGesture(tile, {.onTap = [this, card = tile.cardInfo()] { cureCardSelResponse(*card); }, .list = tableView()});
}

void CardCureSelLayer::cureCardSelResponse(const PlayerCard& card) {
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kGold, card.getCureCostGold()))
        return msgBox_.showText(*refusal);
    closeWith([&] {
        cardSelCallBack_(cureIndex_, card.getWid());
        showRootPanel();
    });
}

void CardCureSelLayer::showRootPanel() {
    if (rootPanel_) rootPanel_->show();
}

void CardCureSelLayer::onEntered() {
    const std::optional<int> step = guideStepOf("curePicker.pick");
    if (!step || !guideManager().takeCureDue()) return;
    CardLayer* tile = revealCard([](const PlayerCard&) { return true; });
    if (!tile) {
        showRootPanel();
        return abandonGuide();
    }
    // In its own place it would light half of the back button and miss the card's foot.
    tile->guidePic().setPosition(tile->get("_cardBg").position());
    const GuideEntry cure{&tile->guidePic(), ifAlive([this, card = tile->cardInfo()] { cureCardSelResponse(*card); })};
    guideManager().guideByStep(*step, {cure, toolBarEntry()});
}

}  // namespace game
