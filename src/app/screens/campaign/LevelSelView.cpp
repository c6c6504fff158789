/*
 * Runs the map of one section as a loop of request and answer. The start button opens the road
 * panel or sends a request, the answer comes back through onGoLevelRes, and the marker marches to
 * the named node, where arriveAt starts a fight or shows an award. curLevelId_ is the node that
 * the next request starts from, and canMove_ blocks a second request while one is under way. A
 * fight is pushed as a view of its own, and onEnter makes the map ready again.
 */
#include "app/screens/campaign/LevelSelView.h"

#include <cmath>

#include "app/data/Rows.h"
#include "app/data/campaign/FightGates.h"
#include "app/data/campaign/LevelManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/campaign/LevelWarnLayer.h"
#include "app/screens/campaign/MapCamera.h"
#include "app/screens/campaign/ResourceBanner.h"
#include "app/screens/campaign/SectionPlace.h"
#include "app/screens/cards/BarrageLayer.h"
#include "app/screens/cards/CommentLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "db/CampaignTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFrameZ = 1;
constexpr int kTouchZ = 2;
constexpr int kBannerZ = 3;
constexpr int kCommentButtonZ = 10;
constexpr int kConfirmZ = 100;
constexpr int kOverlayZ = 1000;

constexpr Vec2 kCommentButtonPlace{50, 133};
constexpr float kBobHeight = 5;
constexpr double kBobTime = 0.5;
constexpr double kMarchSpeed = 200;

constexpr double kRefreshInterval = 2;
constexpr double kStartLockTime = 5;
constexpr double kWarningDelay = 0.2;
constexpr double kWarningTime = 3;
constexpr double kEndDelay = 5;

constexpr int kRefused = -1;
constexpr int kPlainNode = 0;
constexpr int kTutorialSection = 7011;

}  // namespace

LevelSelView::LevelSelView(int chapterId, int sectionId, int teamIdx, bool isElite)
    : GameScene({.msgBox = kTouchZ, .confirmBox = kConfirmZ}),
      sectionid_(sectionId),
      teamIdx_(teamIdx),
      isElite_(isElite),
      mapLayout_(add<Layout>(formatText("Json/Battle_Level/layout%d_%d.json", chapterId, sectionId))),
      mainUiLayout_(addAt<Layout>(kFrameZ, "Json/Battle_Level/mainMap.json")),
      marker_(mapLayout_.get("map_qidian")),
      roads_(levelSelPanel(), teamIdx, [this](int tollgateId) { onGoReq(tollgateId); }) {
    // The camera frames the map by the title where it rests, before the title slides in.
    createTouchMapLayer();
    initUI();
    initMarker();
    addCommentButton();
    addBackKeyPadEvent();
    updateUIData();
    every(kRefreshInterval, [this] { updateUIData(); });
}

LevelSelView::~LevelSelView() = default;

void LevelSelView::initUI() {
    if (const db::SectionDef* section = db::sectionDef.require(sectionid_)) {
        // Without a section row curLevelId_ stays 0.
        curLevelId_ = section->startNode();
        mainUiLayout_.image("sectionName").setTexture(sectionPicture(section->levelTitle));
        if (static_cast<SectionType>(section->type) == SectionType::ELITE) {
            mainUiLayout_.image("titlebg").setTexture("Json/Battle_Level/ui/dtitle.png");
        }
    }
    mainUiLayout_.get("bossImg").hide();
    mainUiLayout_.get("bossBlood").hide();
    mainUiLayout_.play("AniIn");
    onButton(startFightBtn(), [this] { fightBtnResponse(); });
    onButton(mainUiLayout_.get("retreatBtn"), [this] { retreat_onClick(); });
}

void LevelSelView::createTouchMapLayer() {
    const std::vector<Node*> buttons = {&startFightBtn(), &mainUiLayout_.get("retreatBtn")};
    // The camera lies at z 2, above the frame at z 1 that holds both buttons, and is handed those
    // buttons along with the marker and title.
    addAt<MapCamera>(kTouchZ, mapLayout_.get("MapPic"), marker_, mainUiLayout_.get("titlebg"), buttons,
                     [this] { closeRoadPanel(); });
}

void LevelSelView::initMarker() {
    if (const CardPtr leader = mainPlayer().getCardManager().getTeamLeader(teamIdx_)) {
        marker_.image("border").setTexture(Common::getSmallIconBorderByQuality(leader->getCardInfo().quality));
        marker_.image("playerIcon").setTexture(Common::getSmallIconPathById(leader->getIconId()));
    }
    // The two moves cancel out, so the marker bobs by 5 once a second without drifting.
    marker_.runAction(
        act::forever(act::sequence({act::moveBy(kBobTime, {0, kBobHeight}), act::moveBy(kBobTime, {0, -kBobHeight})})));
}

void LevelSelView::addCommentButton() {
    Node& button = addAt<Button>(kCommentButtonZ, "Json/Comment/commentIcon.png");
    onButton(button.setName("commentBtn").setPosition(kCommentButtonPlace), [this] {
        // The layer is made on the first press and reused after that.
        if (!commentLayer_) {
            commentLayer_ = &addAt<CommentLayer>(CommentLayer::kZ, CommentSubject{CommentKind::Section, sectionid_});
        }
        commentLayer_->showCommentLayer();
    });
}

void LevelSelView::updateUIData() {
    mainUiLayout_.label("phyNumBM").setText(mainPlayer().getPhyStrenNum());
}

void LevelSelView::onEnter() {
    app().releaseCache();
    // Arriving at a fight leaves canMove_ as it was; entering the map releases it.
    canMove_ = true;
    app().playMusic(SOUNDS_FX::BEGINFIGHT);
    // A refused team may yet march, once its cure has run out, so the view listens in any case.
    whileEntered(mainPlayer().getLevelManager().addEventListener(
        EVENT_CODE::UPDATELEVELSEL, [this](const TollgateAnswer& answer) { onGoLevelRes(answer); }));
    // The check also shows its reason as a message, so a refused team is told on entry and gets no
    // barrage.
    if (!isTeamNotAllowFight()) addAt<BarrageLayer>(BarrageLayer::kZ, CommentSubject{CommentKind::Section, sectionid_});
}

void LevelSelView::onEntered() {
    GuideManager& guide = guideManager();
    // The guide keeps this action beyond the call, so it is guarded against the view being gone.
    const GuideEntry start{&startFightBtn(), ifAlive([this] { fightBtnResponse(); })};
    // At most one of the three applies, in this order; the later two depend on the node the marker
    // stands on.
    if (const auto* hook = guide.reach("map.firstFight")) {
        guide.guideByStep(hook->firstStep, {start}, this);
    } else if (const auto* march = guide.hook("map.guidedMarch", curLevelId_)) {
        guide.guideByStep(march->firstStep, {start, start});
    } else if (guide.hook("map.story", curLevelId_)) {
        addStoryLayer();
    }
}

void LevelSelView::addStoryLayer() {
    startStory(*this, kOverlayZ);
}

bool LevelSelView::isTeamNotAllowFight() {
    const auto refusal = marchRefusal(mainPlayer().getCardManager(), teamIdx_);
    if (refusal) showMessageBox(*refusal);
    return refusal.has_value();
}

void LevelSelView::fightBtnResponse() {
    // The order matters. Opening the panel clears canMove_, so closeRoadPanel must be asked first,
    // or a second press could not close it. A press that closes the panel ends there and sends
    // nothing.
    if (isTeamNotAllowFight() || closeRoadPanel() || !canMove_) return;
    showRoadSelPanel();
    canMove_ = false;
    // The lock opens by itself after 5 s, so a request without an answer does not block the button
    // for good.
    after(kStartLockTime, [this] { canMove_ = true; });
}

void LevelSelView::showRoadSelPanel() {
    const db::TollgateDef* node = db::tollgateDef.require(curLevelId_);
    // With no node row, or when the panel does not open, the request goes out with 0 and the
    // server picks the road.
    if (!node || !roads_.open(*node)) onGoReq();
}

bool LevelSelView::closeRoadPanel() {
    if (!levelSelPanel().isVisible()) return false;
    levelSelPanel().hide();
    // Closing gives up the choice, so the lock set on opening is lifted at once.
    canMove_ = true;
    return true;
}

void LevelSelView::onGoReq(int tollgateId) {
    mainPlayer().getLevelManager().sendGo(sectionid_, curLevelId_, tollgateId);
}

void LevelSelView::onGoLevelRes(const TollgateAnswer& answer) {
    if (answer.kind == TollgateAnswer::Kind::GO) {
        onStep(answer);
    } else if (answer.kind == TollgateAnswer::Kind::AWARD) {
        // The yield is only stored here; showAward presents it when the marker arrives at a node
        // without a fight.
        awardInfo_ = answer.yield;
    }
}

void LevelSelView::onStep(const TollgateAnswer& step) {
    const db::TollgateDef* node = reportedRow(db::tollgateDef, step.tollgateId);
    if (!node) return;
    // Map widgets are named by node id, so node 12 is looked up as "12".
    const Node* widget = mapLayout_.find(std::to_string(node->id));
    if (!widget) {
        logLine("The server names node {}, which is not on the map of section {}", node->id, sectionid_);
    } else if (step.succ == kRefused) {
        // A refusal takes over the server's node as the current one but does not move the marker.
        curLevelId_ = node->id;
    } else {
        updateUIData();
        moveToNextPos(*node, widget->position(), step.spy);
    }
}

void LevelSelView::moveToNextPos(const db::TollgateDef& node, Vec2 place, int spy) {
    if (guideManager().hook("map.marchStory", node.id)) addStoryLayer();
    const Vec2 way = place - marker_.position();
    // The time follows the distance, which keeps the speed at 200 per second: a way of (300, 400)
    // is 500 long and takes 2.5 s. The node is captured by reference, so its row must outlast the
    // march.
    marker_.runSequence({act::moveTo(std::hypot(way.x, way.y) / kMarchSpeed, place),
                         act::call([this, &node, spy] { arriveAt(node, spy); })});
}

void LevelSelView::arriveAt(const db::TollgateDef& node, int spy) {
    // Zero is a valid spy and still means a fight; only negative values mean an award.
    const bool isFight = spy >= 0;
    app().playSound(isFight ? EFFECTSOUNDS_FX::FIGHT : EFFECTSOUNDS_FX::RICH);
    // Updated on arrival and not at the start of the march, so until then the view still counts as
    // standing on the previous node.
    curLevelId_ = node.id;
    if (isFight) {
        startBattle(node, spy);
    } else {
        showAward();
        canMove_ = true;
    }
    if (node.isEnd == 1) after(kEndDelay, [] { app().popView(); });
}

void LevelSelView::startBattle(const db::TollgateDef& node, int spy) {
    const auto pushBattle = [this, &node, spy] { app().pushAttackView(sectionid_, node.id, spy, teamIdx_, isElite_); };
    // Type 0 fights start at once; other types show a warning first, and the battle follows 0.2 +
    // 3 = 3.2 s after arrival.
    if (node.type == kPlainNode) return pushBattle();
    after(kWarningDelay, [this, &node, pushBattle] {
        // The battle is pushed before the warning removes itself, so the bare map does not appear
        // in between.
        addAt<LevelWarnLayer>(kOverlayZ, static_cast<WarnType>(node.type))
            .runSequence({act::delay(kWarningTime), act::call(pushBattle), act::removeSelf()});
    });
}

void LevelSelView::showAward() {
    // Taking the award out leaves awardInfo_ empty, so it is shown once; an arrival with nothing
    // stored shows no banner.
    if (const auto award = std::exchange(awardInfo_, std::nullopt)) addAt<ResourceBanner>(kBannerZ, *award);
}

void LevelSelView::retreat_onClick() {
    // The button lets the frame play its exit before leaving, whereas the back key leaves at once.
    showConfirmBox(*this, MESSAGE_TIPS::BATTLE_BACK_CONFIRM,
                   [this] { mainUiLayout_.play("AniOut", [this] { leave(); }); });
}

void LevelSelView::addBackKeyPadEvent() {
    onBackKey([this] {
        // With the box already open, the back key closes it instead of asking again.
        if (confirmBox().isShown()) return confirmBox().hideConfirmBoxLayer();
        showConfirmBox(*this, MESSAGE_TIPS::BATTLE_BACK_CONFIRM, [this] { leave(); });
    });
}

void LevelSelView::leave() {
    // The hub beneath the tutorial's first map still lies under the story's black cover, so a new one is built.
    if (sectionid_ == kTutorialSection) return app().enterMainLayer();
    app().popView();
}

}  // namespace game
