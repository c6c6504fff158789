/*
 * Takes each way of drawing cards from its button to the reveal of the result. A draw must pass
 * isAllowed, then goes to Recruiter as a request, and its cards come back through onDrawn to
 * onRecruited, which queues them in RecruitReveals and refreshes timers and buttons. The free and
 * VIP draws also need their countdown at zero, and the diamond draws a confirmed box. Guide steps
 * call the same methods as the buttons, so they meet the same checks.
 */
#include "app/screens/shop/RecruitCardScene.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/TimeManager.h"
#include "app/net/Net.h"
#include "app/screens/hub/MainMenuLayer.h"
#include "app/screens/shop/RecruitReveals.h"
#include "app/screens/shop/VipPanel.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kBackgroundZ = -1;
constexpr int kToolBarZ = 2;
constexpr int kRevealZ = 98;

constexpr float kBoardHeight = 805;
constexpr float kVipBadgeScale = 0.7f;
constexpr float kOutlineWidth = 2;

constexpr int kVipOfFreeDraw = 5;
constexpr double kGoldLockOut = 0.8;
constexpr std::string_view kUnavailable = "Json/RecruitLayer/recruitunable.png";

// Handed to RecruitReveals as its dismissal callback, so it runs after each dismissed card, not
// just the last. It does nothing when the guide has no such hook.
void guideHome() {
    if (const auto* hook = guideManager().hook("recruit.goHome"))
        guideManager().guideByStep(hook->firstStep, {toolBarEntry()});
}

}  // namespace

RecruitCardScene::RecruitCardScene()
    : recruiter_(net(), mainPlayer().record(), mainPlayer().getCardManager()),
      layout_(add<Layout>("Json/RecruitLayer/RecruitLayer.json")),
      reveals_(addAt<RecruitReveals>(kRevealZ, guideHome)),
      tabs_(
          layout_, {"freeGet", "goldBuy", "diamondBuy"}, [this](int tab) { recruitTypeSelected(tab); }, kDiamondTab) {
    addAt<Sprite>(kBackgroundZ, "Json/MainFrame/zmainBg.png").setPosition(screenCenter());
    arrangeLayout();
    addButtons();
    updateCostGoldNum();
    updateFreeGetBtnState();
    updateVipFreeGetBtnState();
    startCountdowns();
    addAt<MainMenuLayer>(kToolBarZ);
}

void RecruitCardScene::arrangeLayout() {
    get("skipBtn").hide();

    // The layout fits the board to the screen; the panel behind it spans the screen's width at that scale.
    Node& line = get("Image_LineTopUnder");
    // Converts the screen's width into the line's own units; subtracting two points cancels the
    // line's position. At a scale of 0.5, a 640 wide screen gives 1280.
    const float across = line.toLocal({screenSize().width, 0}).x - line.toLocal({0, 0}).x;
    line.addAt<Sprite>(kBackgroundZ, "Json/TaskScene/map_nine.png")
        .setNineSlice({16, 16, 16, 16})
        .setSize({across, kBoardHeight})
        .setAnchor({0.5f, 1})
        .centerInParent()
        .setY(line.size().height / 2);

    const auto emboss = [this](std::string_view name, std::string_view font) -> Label& {
        return label(name).setFont(font).setOutline(TTF_COLOR::BROWN, kOutlineWidth);
    };
    emboss("GoldNum", TTF_FILE::BODY);
    emboss("CountDown", TTF_FILE::BODY);
    // Both prices are fixed text, while the confirm box takes its amount from recruiter_.cost, so
    // a change of price touches both places.
    emboss("Label_DiamondCount1", TTF_FILE::HEADING).setText("200");
    emboss("Label_DiamondCount2", TTF_FILE::HEADING).setText("1800");
    image("Image_Vip").setTexture(vipBadge(mainPlayer().getVip())).setScale(kVipBadgeScale);
}

void RecruitCardScene::addButtons() {
    // The two buttons exclude each other: at VIP 5 and above the player sees the VIP draw, at 4
    // and below the button that leads to the mall.
    const bool drawsAsVip = mainPlayer().getVip() >= kVipOfFreeDraw;
    onButton(get("FreeGetBtn"), [this] { getFreeRecruit(); });
    // The gold draw has neither a countdown nor a confirm box to slow it, so the lock keeps a
    // quick second tap from sending another request.
    onButton(get("GoldOneBtn"), [this] { getGoldRecruit(); }, {.lockFor = kGoldLockOut});
    onButton(get("VipFreeBtn"), [this] { getVipFreeRecruit(); }).setVisible(drawsAsVip);
    onButton(get("VipBtn"), [] { app().enterMallLayer(); }).setVisible(!drawsAsVip);
    onButton(get("DiaOneBtn"), [this] { getDiamondOneRecruit(); });
    onButton(get("DiaTenBtn"), [this] { getDiamondTenRecruit(); });
}

void RecruitCardScene::onEnter() {
    // The reveal tells a new card by the book, which must be current before any draw.
    mainPlayer().getCardManager().onBookInfoReq();
    layerManager().setState(HubState::CLEAR);
    // Draws are heard only while the scene is entered.
    whileEntered(recruiter_.onDrawn([this](const RecruitDraw& draw) { onRecruited(draw); }));
}

void RecruitCardScene::onEntered() {
    const auto* hook = guideManager().hook("recruit.draw");
    if (!hook) return;
    // The first step opens the free tab and the second makes the free draw. ifAlive guards both
    // callbacks, since the guide may outlast this scene.
    guideManager().guideByStep(hook->firstStep,
                               {{&get("freeGet"), ifAlive([this] { recruitTypeSelected(kFreeTab); })},
                                {&get("FreeGetBtn"), ifAlive([this] { getFreeRecruit(); })}},
                               this);
}

void RecruitCardScene::recruitTypeSelected(int tab) {
    // The guide calls this method directly, without a tap on the tab, so the tab group must be
    // told as well or the marked tab and the open panel would differ.
    tabs_.select(tab);
    get("Panel_Free").setVisible(tab == kFreeTab);
    get("Panel_Gold").setVisible(tab == kGoldTab);
    get("Panel_Diamond").setVisible(tab == kDiamondTab);
}

void RecruitCardScene::getFreeRecruit() {
    // isAllowed runs first, so a refusal is shown even during the countdown. An allowed draw with
    // time still left is ignored without a message.
    if (isAllowed(RecruitKind::FREE) && surplusTime_.left() == 0) recruiter_.onGetCardReq(RecruitKind::FREE);
}

void RecruitCardScene::getGoldRecruit() {
    if (isAllowed(RecruitKind::GOLD)) recruiter_.onGetCardReq(RecruitKind::GOLD);
}

void RecruitCardScene::getVipFreeRecruit() {
    if (isAllowed(RecruitKind::VIP) && vipSurplusTime_.left() == 0) recruiter_.onGetCardReq(RecruitKind::VIP);
}

// The check precedes the box, so the player is not asked to confirm a draw that would be refused.
// The request goes out only on confirmation.
void RecruitCardScene::askForDiamonds(RecruitKind kind) {
    if (!isAllowed(kind)) return;
    showConfirmBox(*this, formatText(MESSAGE_TIPS::COST_DIAMOND_RECRUIT, recruiter_.cost(kind)),
                   [this, kind] { recruiter_.onGetCardReq(kind); });
}

bool RecruitCardScene::isAllowed(RecruitKind kind) {
    const auto refusal = recruiter_.refusal(kind);
    if (refusal) showMessageBox(*refusal);
    return !refusal;
}

void RecruitCardScene::onRecruited(const RecruitDraw& draw) {
    reveals_.showAward(draw.cards);
    // Both countdowns restart after any kind of draw, picking up the next free times as the
    // player's record now gives them.
    startCountdowns();
    const RecruitKind kind = draw.kind;
    if (kind == RecruitKind::FREE) updateFreeGetBtnState();
    if (kind == RecruitKind::GOLD) updateCostGoldNum();
    if (kind == RecruitKind::VIP) updateVipFreeGetBtnState();
}

void RecruitCardScene::startCountdowns() {
    surplusTime_.startUntil(*this, mainPlayer().getNextRewardTime(),
                            [this](int64_t left) { label("CountDown").setText(formatDuration(left)); });
    vipSurplusTime_.startUntil(*this, mainPlayer().getNexVipFreeAwardTime(), [this](int64_t left) {
        // At zero the VIP timer gives way to the VipIsFree sign, so exactly one of them is
        // visible.
        label("VipCountDown").setText(formatDuration(left)).setVisible(left > 0);
        get("VipIsFree").setVisible(left == 0);
    });
}

void RecruitCardScene::updateCostGoldNum() {
    label("GoldNum").setText(recruiter_.cost(RecruitKind::GOLD));
}

void RecruitCardScene::updateFreeGetBtnState() {
    if (getSurplusTime() > 0) get<Button>("FreeGetBtn").setPictures(kUnavailable, kUnavailable);
}

void RecruitCardScene::updateVipFreeGetBtnState() {
    if (getVipSurplusTime() > 0 || mainPlayer().getVip() < kVipOfFreeDraw) {
        get<Button>("VipFreeBtn").setPictures(kUnavailable, kUnavailable);
    }
}

// Counts from the server's clock, and turns negative once the moment has passed: a next reward at
// 1000 read at 1060 gives -60. Callers therefore test for more than zero.
int64_t RecruitCardScene::getSurplusTime() const {
    return mainPlayer().getNextRewardTime() - timeManager().getSvrTime();
}

int64_t RecruitCardScene::getVipSurplusTime() const {
    return mainPlayer().getNexVipFreeAwardTime() - timeManager().getSvrTime();
}

}  // namespace game
