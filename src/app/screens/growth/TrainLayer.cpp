/*
 * Trains the chosen card with gold and a scroll, in a normal or an expert way. The trainType_
 * setting decides the scroll, its picture and the gold price, and both the display and trainCard
 * read them through the same getters, so what is shown is what is checked. After a request, the
 * UPDATETRAIN event brings the experience gained, and onTrainCardRes then shows it and redraws the
 * card's figures. Choosing a card leads to the same redraw through setCurStatus.
 */
#include "app/screens/growth/TrainLayer.h"

#include "app/data/Model.h"
#include "app/data/Percent.h"
#include "app/data/cards/CardManager.h"
#include "app/data/growth/GrowthRules.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/PlayerRecord.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/picker/AssistCardSelLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

// What one training takes in scrolls, with the picture to show for it; the gold is worked out per
// card in getMoneyNum.
struct TrainCost {
    int reelNum;
    const char* reelPath;
};

constexpr TrainCost kNormal{1, "Json/GameBaseLayer/trainUI/dijijuanzhou.png"};
constexpr TrainCost kExpert{1, "Json/GameBaseLayer/trainUI/gaojijuanzhou.png"};

constexpr int kPickerZ = 10;

const TrainCost& costOf(bool isExpert) {
    return isExpert ? kExpert : kNormal;
}

void slideIn(Sprite& picture, const PlayerCard& card, Vec2 to) {
    // A slide still under way would go on moving the picture, so it is stopped before the new
    // start is set. The start shares the target's height, which makes the move purely horizontal.
    picture.stopAllActions();
    picture.setTexture(Common::getHugeIconPathById(card.getIconId())).setPosition({-320, to.y});
    picture.runAction(act::easeOut(act::moveTo(0.5, to), 0.3f));
}

}  // namespace

TrainLayer::TrainLayer() : GrowthTab("Json/GameBaseLayer/TrainLayer.json") {
    onButton(get("ChgRoleBtn"), [this] { showCardSelLayer(); });
    onButton(get("Normal"), [this] { selTrainType(TrainType::NORMAL); });
    onButton(get("Expert"), [this] { selTrainType(TrainType::EXPERT); });
    onButton(get("trainBtn"), [this] { trainCard(); }, {.lockFor = 0.1});
}

void TrainLayer::onEnter() {
    GrowthTab::onEnter();
    whileEntered(
        cardManager().addEventListener(EVENT_CODE::UPDATETRAIN, std::bind_front(&TrainLayer::onTrainCardRes, this)));
    // The guide's step calls the same method as the button, and trainBtn is handed on to the
    // picker as the entry that follows.
    if (const auto* hook = guideManager().hook("train.choose")) {
        guideManager().guideByStep(hook->firstStep, {{&get("ChgRoleBtn"), [this] { showCardSelLayer(); }}});
    }
}

void TrainLayer::showCardSelLayer() {
    runningScene().addPopup<AssistCardSelLayer>(
        kPickerZ, 0, ifAlive([this](const CardSelLayer::Result& result) { onCardSelCallBack(result.pkgWid); }),
        GuideEntry{&get("trainBtn"), [this] { trainCard(); }});
}

void TrainLayer::onCardSelCallBack(Wid pkgWid) {
    choose(pkgWid);
    const CardPtr card = chosenCard();
    if (!card) return;
    get("ChooseHint").hide();
    image("Name").setTexture(Common::getCardNameIconById(card->getGroupId(), Common::CardNameSize::Title)).show();
    slideIn(image("Image"), *card, {320, 360});
    slideIn(image("Shadow"), *card, {280, 380});
    setCurStatus(*card);
}

void TrainLayer::selTrainType(TrainType type) {
    // Both boxes are set even when the type stays the same, so a second tap on the active one
    // leaves it selected.
    get<CheckBox>("Normal").setSelected(type == TrainType::NORMAL);
    get<CheckBox>("Expert").setSelected(type == TrainType::EXPERT);
    // The exchange stores the new type before setConsumeNum reads it, and returns the old one for
    // the comparison. Going from NORMAL to EXPERT redraws the costs; EXPERT again does not.
    if (std::exchange(trainType_, type) != type) setConsumeNum();
}

void TrainLayer::setCurStatus(const PlayerCard& card) {
    get<ProgressBar>("ExpProgress").setPercent(barPercent(card.getExp(), card.getMaxExp()));
    label("lvlNum").setText(card.getLv());
    label("expNum").setText(formatText("%d/%d", card.getExp(), card.getMaxExp()));
    label("reelNum_1").setText(mainPlayer().getXlReelInfo());
    label("reelNum_2").setText(mainPlayer().getXlReelGaoInfo());
    setConsumeNum();
}

void TrainLayer::setConsumeNum() {
    label("goldNum").setText(getMoneyNum());
    label("reelNum").setText(getReelNum());
    image("reel").setTexture(getReelPath());
}

int TrainLayer::getMoneyNum() const {
    const CardPtr card = chosenCard();
    // The type can be switched before a card is chosen, and the gold label then shows 0.
    if (!card) return 0;
    return trainingPrice(*card, mainPlayer().getVip(), isExpert());
}

int TrainLayer::getReelNum() const {
    return costOf(isExpert()).reelNum;
}

const char* TrainLayer::getReelPath() const {
    return costOf(isExpert()).reelPath;
}

void TrainLayer::trainCard() {
    const CardPtr card = requireCard();
    if (!card) return;
    const PlayerRecord& purse = mainPlayer().record();
    // Gold is checked before scrolls, so a player short of both is told about the gold.
    if (const auto refusal = purse.refusalToPay(MoneyType::kGold, getMoneyNum())) return toast(*refusal);
    const int scroll = isExpert() ? MoneyType::kAdvancedTrainingScroll : MoneyType::kTrainingScroll;
    if (const auto refusal = purse.refusalToPay(scroll, getReelNum())) return toast(*refusal);
    requests().onTrainCardReq(*card, isExpert());
    // The sound marks the sending of the request and does not wait for the answer.
    app().playSound(SOUNDS_FX::TRAINSTART);
}

void TrainLayer::onTrainCardRes(int gain) {
    const CardPtr card = chosenCard();
    if (!card) return;
    showAddExp(gain);
    setCurStatus(*card);
}

void TrainLayer::showAddExp(int gain) {
    Label& text = label("expAdd");
    text.stopAllActions();
    // The last run left the text higher up and transparent. As moveBy is relative, each run has to
    // start from 360 again, from where it rises to 480; otherwise quick trainings would push it
    // ever further up.
    text.setText(formatText("EXP +%d", gain)).setY(360).setOpacity(255);
    text.runAction(act::spawn({act::moveBy(0.3, {0, 120}), act::fadeOut(0.3)}));
}

}  // namespace game
