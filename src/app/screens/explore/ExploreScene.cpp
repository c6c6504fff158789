/*
 * Runs the exploration screen. The constructor wires the buttons, and onEnter subscribes to the
 * managers and then asks for the full state, which setExploreInfo draws when it arrives. Taps
 * mostly send a request, and the outcome comes back as an event, so the drawing methods read the
 * managers and not a reply. A running resource event closes exploring and the reset until its
 * countdown ends. The start of a boss event is remembered until a level answer opens its map.
 */
#include "app/screens/explore/ExploreScene.h"

#include "app/data/arena/PvpManager.h"
#include "app/data/campaign/LevelManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/screens/explore/ExploreCommon.h"
#include "app/screens/explore/VentureLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "db/CampaignTables.h"
#include "db/ExploreTables.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

/// The toast lies above the panels that borrow it.
constexpr GameScene::BoxOrder kBoxes{.msgBox = 70, .confirmBox = 100};
constexpr int kVenturesZ = 50;
constexpr int kOverlayZ = 5;
constexpr int kWays = 3;
constexpr int kBossTeam = 1;
constexpr double kStepTime = 1;
constexpr double kZoomTime = 0.3;
constexpr float kZoom = 1.3f;
constexpr double kLevelUpTime = 1;

std::string wayPicture(int level) {
    return formatText("photo/eventIcon/big_%d.png", level);
}

void robEventRes(const PvpEntry& entry) {
    app().pushPvpAttackView(entry.spy);
}

}  // namespace

ExploreScene::ExploreScene()
    : GameScene(kBoxes),
      explore_(mainPlayer().getExploreManager()),
      layout_(add<Layout>("Json/Explore/Explore.json")),
      strip_(*this, explore_, [this](const ExploreEvent& event) { dialogue_.open(event); }),
      dialogue_(layout_, explore_, [this](const ExploreEvent& event) { startEvent(event); }) {
    // The tag holds the kind of way, not its place. It starts equal to the place, drawNewWays
    // changes it after a step, and explore reads it at the moment of the tap.
    for (int number = 1; number <= kWays; ++number)
        action(number).setTag(number).onTap([this, number] { explore(number); });
    layout_.get("speedUpBtn").onTap([this] { offerSpeedUp(); });
    onButton(layout_.get("resetBtn"), [this] { offerReset(); });
    onButton(layout_.get("addQreelBtn"), [this] { offerSpeedUpScroll(*this); });
    onButton(layout_.get("addTiliBtn"), [this] { openPointsDialog(*this); });
    onButton(layout_.get("ventureBtn"), [this] { openVentures(); });
    onButton(layout_.get("backBtn"), [] { app().enterMainLayer(); }, {SOUNDS_FX::RETURNBTN});
}

void ExploreScene::onEnter() {
    MainPlayer& player = mainPlayer();
    whileEntered(explore_.addEventListener(EXPLORE_EVENT::ALL_INFO, [this] { setExploreInfo(); }));
    whileEntered(explore_.addEventListener(EXPLORE_EVENT::ADD_SLOT, [this] { strip_.setEventNum(); }));
    whileEntered(explore_.addEventListener(EXPLORE_EVENT::ADD_TSMAX, [this] { setTiliNumByAdd(); }));
    whileEntered(explore_.addEventListener(EXPLORE_EVENT::GET_AWARD, [this](const ExploreAward& award) {
        showAwardTip(layout_.get("awardTips"), award);
    }));
    whileEntered(player.addEventListener(EVENT_CODE::UPDATEROLE, [this] { updateRoleInfo(); }));
    whileEntered(player.getLevelManager().addEventListener(
        EVENT_CODE::UPDATELEVELSEL, [this](const TollgateAnswer& answer) { bossEventRes(answer); }));
    whileEntered(player.getPvpManager().addEventListener(PVP_EVENT::ENTER_PVP, robEventRes));
    // Asked last, once the listeners that handle the answer are in place.
    explore_.allInfoReq();
    layerManager().setState(HubState::CLEAR);
    app().playMusic(SOUNDS_FX::EXPLOREBGM);
}

Button& ExploreScene::action(int number) {
    return layout_.get<Button>(formatText("action_%d", number));
}

void ExploreScene::setActionPictures(std::string_view path) {
    for (int number = 1; number <= kWays; ++number) action(number).setPictures(path);
}

void ExploreScene::setExploreInfo() {
    // The level-up is played once: the mark is cleared right after, so the next ALL_INFO does not
    // repeat the animation.
    if (explore_.getLevelUpInfo()) exploreLevelUp();
    explore_.setLevelUpInvalid();
    // Only the first answer sets both pictures here. Later refreshes leave them alone, so they do
    // not disturb a zoom or fade in progress; a new level brings its picture through
    // exploreLevelUp.
    if (!std::exchange(hasBackground_, true)) {
        const std::string background = ExploreManager::getBgByExploreLevel(explore_.getExploreLevel());
        layout_.image("frontImg").setTexture(background);
        layout_.image("backImg").setTexture(background);
    }
    strip_.setEventNum();
    layout_.label("qreelLabel").setText(mainPlayer().getQReelInfo());
    setDepthInfo();
    setTiliNumByAdd();
    strip_.setEventLibrary();
    // Only a resource event counts as running here; one of another type leaves the ways open.
    // haveRunningEvent must be asked first, since getRunningEvent can come back empty.
    setRunning(explore_.haveRunningEvent() && explore_.getRunningEvent()->type() == SEEK_EVENT_TYPE::RES);
    setResetTime();
}

void ExploreScene::setDepthInfo() {
    const int level = explore_.getExploreLevel();
    const int filled = filledDepthCells(level, explore_.getExploreDepth());
    layout_.label("deepLabel").setText(explore_.getExploreDepth());
    Node& bar = layout_.get("Depth");
    for (int number = 1; number <= kDepthCells; ++number) {
        // Cells not yet filled keep the colour of the level before. At level 3 with 4 cells
        // filled, cells 1 to 4 use grid_3 and the rest grid_2. At level 1 the rest would get
        // colour 0, which has no picture, so they are hidden.
        const int colour = number <= filled ? level : level - 1;
        Sprite& cell = bar.image(formatText("pic_%d", number));
        cell.setVisible(colour > 0);
        if (colour > 0) cell.setTexture(formatText("photo/eventIcon/grid_%d.png", colour));
    }
}

void ExploreScene::setTiliNumByAdd() {
    layout_.label("tiliLabel").setText(pointsText(explore_.getTsVal(), explore_.getMaxTsVal()));
}

// Writes the same tiliLabel as setTiliNumByAdd, but from the player's values instead of the
// exploration manager's; whichever event comes last decides the text.
void ExploreScene::updateRoleInfo() {
    layout_.label("qreelLabel").setText(mainPlayer().getQReelInfo());
    layout_.label("tiliLabel").setText(pointsText(mainPlayer().getTsValInfo(), mainPlayer().getMaxTsValInfo()));
}

void ExploreScene::setRunning(bool running) {
    haveEventRunning_ = running;
    layout_.get("Running").setVisible(running);
    setActionPictures(running ? "photo/eventIcon/big_gray.png" : wayPicture(explore_.getExploreLevel()));
    // Ends the countdown of an earlier call before deciding on a new one, so a refresh with no
    // running event cannot be followed by a late tick.
    runningTime_.stop();
    if (!running) return;
    Label& countDown = layout_.label("countDown").setText(formatDuration(explore_.getFinishSurplusTime()));
    // A remaining time of zero or less is raised to 1, so that the countdown still runs and its
    // callback can end the running state. With -3 seconds left, it starts at 1.
    runningTime_.start(*this, std::max<int64_t>(explore_.getFinishSurplusTime(), 1), [this, &countDown](int64_t left) {
        countDown.setText(formatDuration(left));
        if (left > 0) return;
        // At zero the screen opens up without waiting for an answer: the nested call hides the
        // panel, gives the ways their level pictures back and lets explore through again.
        explore_.setRunningFlag(false);
        setRunning(false);
    });
}

void ExploreScene::setResetTime() {
    const auto show = [&text = layout_.label("resetTime")](int64_t left) {
        text.setText(std::string(MESSAGE_TIPS::EXPLORE_RESET) + formatDuration(left)).setVisible(left > 0);
    };
    resetTime_.start(*this, explore_.getResetEnable() ? 0 : explore_.getResetSurplusTime(), show);
    // Drawn at once instead of on the first tick. If the reset is already enabled, the countdown
    // starts at 0 and this call hides the text.
    show(resetTime_.left());
}

// Crossfades from the old level to the new one. The new background fades in behind while the front
// one fades out, then the front takes the new picture at full opacity, ready for the next zoom.
void ExploreScene::exploreLevelUp() {
    const int level = explore_.getExploreLevel();
    const std::string background = ExploreManager::getBgByExploreLevel(level);
    layout_.image("backImg").setTexture(background).setOpacity(0).runAction(act::fadeIn(kLevelUpTime));
    Sprite& front = layout_.image("frontImg");
    // A zoom begun by explore may still be running on this picture and would fight the fade over
    // its scale and opacity.
    front.stopAllActions();
    front.setScale(1).setOpacity(255).runSequence({act::fadeOut(kLevelUpTime), act::call([&front, background] {
                                                       front.setTexture(background).setOpacity(255);
                                                   })});
    for (int number = 1; number <= kWays; ++number) {
        // The overlay shows the old picture above the button and fades away as the button fades
        // in. At level 3 it shows big_2; the lower bound keeps level 1 from asking for big_0. The
        // button's own new picture is set by setRunning later in the same refresh.
        Node& overlay = layout_.image(formatText("back_%d", number)).setTexture(wayPicture(std::max(level - 1, 1)));
        overlay.setZ(kOverlayZ).show().setOpacity(255).runSequence(
            {act::fadeOut(kLevelUpTime), act::call([&overlay] { overlay.setZ(0).hide(); })});
        action(number).setOpacity(0).runAction(act::fadeIn(kLevelUpTime));
    }
}

void ExploreScene::explore(int number) {
    if (haveEventRunning_) return;
    app().playSound(SOUNDS_FX::NORMALBTN);
    // Locked for as long as the step lasts, so a second tap on this way cannot send another
    // request before new ways are drawn. The lock also holds when the step is refused below.
    action(number).lockTouchFor(kStepTime);
    if (explore_.isEventLibFull()) return showMessageBox(MESSAGE_TIPS::EXPLORE_EVENT_MAX);
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kExplorePoints, 1))
        return showMessageBox(*refusal);
    // Sends the kind from the tag: after a redraw, place 1 may well carry kind 3.
    const int exploreType = static_cast<int>(action(number).tag());
    explore_.exploreActionReq(exploreType);

    Sprite& front = layout_.image("frontImg");
    front.stopAllActions();
    // The front first becomes a full-size copy of the back picture, whatever an earlier step left
    // of it. It then grows to 1.3 and fades, uncovering the same picture beneath, which looks like
    // walking forward.
    front.setTexture(layout_.image("backImg").texturePath()).setScale(1).setOpacity(255);
    front.runAction(act::spawn({act::scaleTo(kZoomTime, kZoom), act::fadeOut(kZoomTime)}));
    app().playSound(SOUNDS_FX::EXPLOREACT);
    for (int other = 1; other <= kWays; ++other) action(other).setVisible(other == number);
    // The other ways stay hidden until this timer shows them again. It does not depend on the
    // answer to the request.
    after(kStepTime, [this] { drawNewWays(); });
}

void ExploreScene::drawNewWays() {
    for (int number = 1; number <= kWays; ++number) {
        // Each way draws its kind on its own, so two may show the same one. Tag and picture must
        // change together, because the tag is what explore sends.
        const int kind = rng().between(1, kWays);
        action(number).setTag(kind).show().image("textPic").setTexture(
            formatText("photo/eventIcon/explore_%d.png", kind));
    }
}

void ExploreScene::offerSpeedUp() {
    const auto event = explore_.getRunningEvent();
    // Without a table row there is no price to offer.
    if (!event || !event->row()) return;
    const int cost = event->row()->speedUpUse;
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kSpeedUpScroll, cost))
        return showMessageBox(*refusal);
    // The index is copied, so a confirmation speeds up the event that was offered even if another
    // one is running by then.
    showConfirmBox(*this, formatText(MESSAGE_TIPS::EXPLORE_SPEEDUP_EVENT, cost), [this, svrIdx = event->svrIdx] {
        app().playSound(SOUNDS_FX::EXPLORESPEED);
        explore_.eventSpeedReq(svrIdx);
    });
}

void ExploreScene::offerReset() {
    if (haveEventRunning_ || !explore_.isKnown()) return;
    // Free or paid changes only the question; the request is the same.
    showConfirmBox(*this,
                   explore_.isResetFree() ? MESSAGE_TIPS::EXPLORE_RESET_TIPS : MESSAGE_TIPS::EXPLORE_RESET_DIAMOND,
                   [this] { explore_.resetReq(); });
}

void ExploreScene::openVentures() {
    if (!ventures_) ventures_ = &addAt<VentureLayer>(kVenturesZ);
    ventures_->show();
}

void ExploreScene::startEvent(const ExploreEvent& event) {
    // Remembered before the request goes out, so that bossEventRes can recognise the answer. An
    // event with sectId 0 has no map to open and leaves the value as it is.
    if (event.sectId != 0) bossSection_ = event.sectId;
    explore_.eventStartReq(event.svrIdx);
}

void ExploreScene::bossEventRes(const TollgateAnswer& answer) {
    // Level answers are ignored unless a boss start is pending. An ENTER answer with a nonzero
    // succ is passed over too, and the section stays remembered for a later one.
    if (!bossSection_ || (answer.kind == TollgateAnswer::Kind::ENTER && answer.succ != 0)) return;
    if (const auto* section = db::sectionDef.find(*bossSection_))
        app().pushLevelSelScene(section->chapterid, *bossSection_, kBossTeam, false);
    // Cleared even if the section has no table row, so that later level answers do not open a map.
    bossSection_.reset();
}

}  // namespace game
