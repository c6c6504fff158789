/*
 * Builds the picker from TeamPages, whose face factory and page callback lead back into this
 * class, and adds the table of all cards only when its page is first turned to. Faces on the team
 * pages and tiles in the table both get their gestures from attachPick, so a tap on either ends in
 * pick, which reports the wid and closes the picker. The tutorial's entry ends in pick too, with
 * the leader's wid.
 */
#include "app/screens/cards/picker/CardStrenSelLayer.h"

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/CardFace.h"
#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "app/screens/team/TeamPages.h"
#include "app/shell/Globals.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableView.h"

namespace game {

using namespace engine;

namespace {

constexpr int kAllCardsPage = 5;
constexpr float kTableHeight = 555;

}  // namespace

CardStrenSelLayer::CardStrenSelLayer(CallBack cardSelCallBack, GuideEntry addMaterialButton)
    : CardSelLayer(std::move(addMaterialButton)), cardSelCallBack_(std::move(cardSelCallBack)) {}

// The base's initUI is not called, so opening the picker builds no table; pageCheckBoxSelected
// relies on tableView() being null until it has built one.
void CardStrenSelLayer::initUI() {
    addMaskLayer();
    initPageView();
}

void CardStrenSelLayer::initPageView() {
    add<TeamPages>(TeamPages::Setup{
        .layout = "Json/GameBaseLayer/CombineTargetCardLayer.json",
        .tabs = "Page_",
        .makeFace = std::bind_front(&CardStrenSelLayer::createStrenTargetSelCard, this),
        .onTurn = [this](int page) { pageCheckBoxSelected(page); },
    });
}

void CardStrenSelLayer::addBackKeyPadEvent() {
    CardSelLayer::addBackKeyPadEvent();
    onButton(get("BackBtn2"), [this] { removeFromParent(); }, {.sound = SOUNDS_FX::RETURNBTN});
}

void CardStrenSelLayer::pageCheckBoxSelected(int page) {
    const bool showsAll = page == kAllCardsPage;
    get("TopBg2").setVisible(showsAll);
    get("Totals").setVisible(!showsAll);
    // The table is built once. A later return to this page only switches the two headers above and
    // keeps the table as it was left.
    if (!showsAll || tableView()) return;

    listInOrder(&CardManager::sortByQualityDown);
    initTableView(kTableHeight);
    // A sideways swipe on the table must still turn the pages beneath it.
    tableView()->setSwallowTouches(false);
    get("Panel_Down").show();
}

std::unique_ptr<Node> CardStrenSelLayer::createStrenTargetSelCard(const CardPtr& card, bool isLeader) {
    auto face = std::make_unique<CardFace>(card, CardFace::Look::Attributes, isLeader);
    face->label("LvLabel").setFont("Json/Manor/Font/manorFont.fnt");
    attachPick(face->getTouchLayer(), card, &face->getBlackMask());
    return face;
}

void CardStrenSelLayer::decorate(CardLayer& tile) {
    tile.showStrenInfo();
}

void CardStrenSelLayer::setCardTouchFunc(CardLayer& tile) {
    attachPick(tile, tile.cardInfo(), nullptr);
}

// The tap handler keeps its own copy of the card pointer, because `card` is only a reference to
// the caller's. A null `mask` is what the table's tiles pass.
void CardStrenSelLayer::attachPick(Node& area, const CardPtr& card, Node* mask) {
    attachGesture(area, {.onTap = [this, card] { pick(card->getWid()); }, .detailOnHold = card, .mask = mask});
}

// The report refers to the local `wid`, so it is valid only while closeWith runs. A second tap
// finds the picker closed and reports nothing.
void CardStrenSelLayer::pick(Wid wid) {
    closeWith([&] { cardSelCallBack_(wid); });
}

void CardStrenSelLayer::onEntered() {
    const auto* hook = guideManager().hook("strengthen.choose");
    if (!hook) return;
    const CardPtr leader = mainPlayer().getCardManager().getImportTeamLeader();
    // Without a leader there is nobody to light, and leader->getWid() below would dereference
    // null.
    if (!leader) return abandonGuide();
    const GuideEntry choose{&get("Image_Slot1/RoleIcon"), ifAlive([this, wid = leader->getWid()] { pick(wid); })};
    guideManager().guideByStep(hook->firstStep, {choose, ownerStep()});
}

}  // namespace game
