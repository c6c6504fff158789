/*
 * Keeps the choice as a list of wids in the order of ticking, which starts with the cards handed
 * in as `chosen`. The tiles hold no state of their own: decorate and every tap draw the shade and
 * the number from that list. Confirming hands the whole list to the owner through closeWith, while
 * the back button removes the picker without calling the owner.
 */
#include "app/screens/cards/picker/CardStuffSelLayer.h"

#include <algorithm>

#include "app/data/Model.h"
#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "app/shell/Globals.h"
#include "app/shell/widgets/Buttons.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"

namespace game {

using namespace engine;

namespace {

constexpr int kShadeZ = 10;
constexpr Size kShadeSize{100, 325};
constexpr Vec2 kShadeCenter{50.5f, 130};
constexpr Vec2 kConfirmOffset{20, 0};

}  // namespace

CardStuffSelLayer::CardStuffSelLayer(Wid targetWid, CallBack addResCallBack, std::vector<Wid> chosen,
                                     GuideEntry startButton)
    : CardSelLayer(std::move(startButton)),
      targetWid_(targetWid),
      addResCallBack_(std::move(addResCallBack)),
      stuffWids_(std::move(chosen)) {}

void CardStuffSelLayer::initUI() {
    CardSelLayer::initUI();
    setTitle("選擇材料");
    // The confirm button takes the place of the hidden count, moved right by kConfirmOffset, so
    // the position is read here for use below.
    const Vec2 countPlace = get("HeroNumBg").hide().position();
    Node& button = get("TopBg").add<Button>("Json/GameBaseLayer/StrenCardUI/Choosecard/btn_right_nor.png",
                                            "Json/GameBaseLayer/StrenCardUI/Choosecard/btn_right_pre.png",
                                            "Json/GameBaseLayer/StrenCardUI/Choosecard/commentIcon.png");
    onButton(button.setName("EnsureBtn").setPosition(countPlace + kConfirmOffset), [this] { confirm(); });
}

void CardStuffSelLayer::addBackKeyPadEvent() {
    get("BackBtn").onTap([this] { removeFromParent(); });
}

// Leaves out the card being strengthened and every card in use: a team index other than 0 or a
// place in the PvP team keeps it off the list.
bool CardStuffSelLayer::isListed(const PlayerCard& card) const {
    return card.getWid() != targetWid_ && card.getTeamIndex() == 0 && !card.isInPvpTeam();
}

// Both sprites must exist before showOrder runs, since it finds them by these names. A tile that
// is built later gets its tick from the list here.
void CardStuffSelLayer::decorate(CardLayer& tile) {
    tile.addAt<Sprite>(kShadeZ, "zhezhaoban.png").setName("SelShade").setSize(kShadeSize).setPosition(kShadeCenter);
    tile.addAt<Sprite>(kShadeZ).setName("OrderIcon").centerInParent();
    showOrder(tile);
    if (showsDetail()) tile.showGetExpDetailView();
}

void CardStuffSelLayer::showOrder(CardLayer& tile) const {
    const auto place = std::ranges::find(stuffWids_, tile.cardInfo()->getWid());
    const bool isChosen = place != stuffWids_.end();
    tile.get("SelShade").setVisible(isChosen);
    Sprite& icon = tile.image("OrderIcon");
    icon.setVisible(isChosen);
    // The number is the place in the list counted from 1: with the list {7, 9}, the tile of wid 9
    // is at index 1 and shows cailiao2.png.
    if (isChosen) icon.setTexture(formatText("Json/EditCard/strenUi/cailiao%d.png", place - stuffWids_.begin() + 1));
}

void CardStuffSelLayer::setCardTouchFunc(CardLayer& tile) {
    const CardPtr& card = tile.cardInfo();
    attachGesture(tile.getTouchLayer(),
                  {.onTap = [this, card] { stuffSelResponse(card->getWid()); }, .detailOnHold = card});
}

bool CardStuffSelLayer::isCardSel(Wid wid) const {
    return std::ranges::find(stuffWids_, wid) != stuffWids_.end();
}

// With kMaxStuff cards ticked, another tap changes nothing; one must be unticked first.
void CardStuffSelLayer::addCardToResList(Wid wid) {
    if (stuffWids_.size() < kMaxStuff) stuffWids_.push_back(wid);
}

void CardStuffSelLayer::stuffSelResponse(Wid wid) {
    if (isCardSel(wid)) {
        removeCardFromResList(wid);
    } else {
        addCardToResList(wid);
    }
    // Every built tile is redrawn, not just the tapped one, because unticking moves up the cards
    // behind it: after 9 leaves {7, 9, 4}, card 4 changes from number 3 to 2.
    for (CardLayer* tile : builtTiles()) showOrder(*tile);
}

void CardStuffSelLayer::confirm() {
    closeWith([this] { addResCallBack_(stuffWids_); });
}

void CardStuffSelLayer::onEntered() {
    const auto* hook = guideManager().hook("strengthen.material");
    if (!hook) return;
    // Without the bounce the table cannot be pulled past its ends while the tutorial points at a
    // tile.
    tableView()->setBounce(false);
    CardLayer* tile = getNonCardSlotById(GuideProgress::kTrainedCardId);
    if (!tile) return abandonGuide();

    // The wid is copied out because the entries run later and should not depend on the tile still
    // showing this card.
    const Wid wid = tile->cardInfo()->getWid();
    const GuideEntry tick{&tile->getBlackMask(), ifAlive([this, wid] { stuffSelResponse(wid); })};
    const GuideEntry ensure{&get("EnsureBtn"), ifAlive([this, wid] { guideEnsureResponse(wid); })};
    guideManager().guideByStep(hook->firstStep, {tick, ensure, ownerStep(), toolBarEntry()});
}

// Looks for a card of any kind but `cardId`, so the tutorial does not use up the card it has the
// player train. The caller handles a null result.
CardLayer* CardStuffSelLayer::getNonCardSlotById(int cardId) {
    return revealCard([cardId](const PlayerCard& card) { return card.getId() != cardId; });
}

// Replaces the whole list, so the tutorial uses up exactly this one card. Cards ticked before are
// dropped, and it makes no difference that the tick step would untick a card that was already
// chosen.
void CardStuffSelLayer::guideEnsureResponse(Wid guideHelpSelCardWid) {
    stuffWids_ = {guideHelpSelCardWid};
    confirm();
}

}  // namespace game
