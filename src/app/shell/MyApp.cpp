/*
 * Runs the navigation and owns the objects that live as long as the client. Screens are built by
 * name through the registry and shown in two ways: as the root scene, or as views pushed over it.
 * `viewName_` mirrors the pushed views and must stay in step with the director's stack, so views
 * come and go through `pushView` and `popView`. Hub layers are reached through `enterMainScene`,
 * which first makes sure that the hub is the root with no view over it.
 */
#include "app/shell/MyApp.h"

#include <algorithm>
#include <stdexcept>

#include "app/data/login/MainPlayer.h"
#include "app/data/login/Session.h"
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/SessionPresenter.h"
#include "app/shell/Volume.h"
#include "app/shell/guide/GuideManager.h"
#include "config/Deployment.h"
#include "engine/io/Files.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/content/Palette.h"
#include "sdk/SdkManager.h"

namespace game {

using namespace engine;

namespace {

constexpr double kNoFade = 0;
constexpr double kQuickFade = 0.1;
constexpr double kSceneFade = 0.3;
constexpr double kViewFade = 0.6;
// Between the server tips at 100 and the default 200 of a scene's message and confirm boxes.
constexpr int kOpenedLayerZ = 150;

}  // namespace

// The presenter is declared before the session, so it is built first and destroyed last, and the
// session's reference to it stays valid. The SDK manager gets a callback into `logout`.
MyApp::MyApp(ScreenRegistry screens)
    : screens_(std::move(screens)),
      presenter_(std::make_unique<SessionPresenter>()),
      session_(std::make_unique<Session>(*presenter_)),
      sdk_(std::make_unique<SdkManager>([this] { logout(); })) {}

MyApp::~MyApp() {
    // The screens use the session until they are gone.
    director().removeAllScenes();
}

void MyApp::run() {
    files().addSearchPath("res/");
    // A file can be named from either folder, so a layout may be given with or without its leading
    // `Json/`.
    files().addSearchPath("res/Json/");
    // A display of another shape than the screen's shows it between bands of the night's ink.
    director().setBands(parseColor(kBandsColour));
    enterLoginScene();
    if (deployment().OPEN_SDK) {
        sdk_->init();
        sdk_->login();
    }
}

void MyApp::exit() {
    director().quit();
}

void MyApp::logout() {
    enterLoginScene();
    sdk_->analytics_profileSignOff();
}

void MyApp::sdkLogin() {
    sdk_->login();
}

bool MyApp::isSdkLogin() {
    return sdk_->isLogin();
}

// `Args` are deduced from the call and must be the very types that the screen was registered with,
// or `make` throws. The scene is built before `replaceRoot` pops anything, so a failure here
// leaves the current scene and its views standing.
template <class... Args>
Scene* MyApp::enterMyScene(std::string_view name, double fade, Args... args) {
    releaseCache();
    return replaceRoot(screens_.make<Scene>(name, args...), fade);
}

Scene* MyApp::replaceRoot(std::unique_ptr<Scene> scene, double fade) {
    // Views go first, which empties `viewName_` and brings the director back to the root that is
    // about to be replaced.
    popToRoot();
    rootScene_ = scene.get();
    director().replaceScene(std::move(scene), {fade});
    return rootScene_.get();
}

// Unlike the other root scenes, this one does not release the caches; open views are still popped,
// by `replaceRoot`.
void MyApp::enterLoginScene() {
    session_->stop();
    // The old login's scenes go now, while the models that they know still exist.
    replaceRoot(screens_.make<Scene>("LoginScene"), kNoFade);
    // With no root noted, the next `enterMainScene` finds no hub and builds a new one.
    rootScene_ = nullptr;
}

Hub& MyApp::enterMainScene() {
    auto* hub = dynamic_cast<Hub*>(rootScene_.get());
    // A hub that lies under a view is not kept. From the hub with AttackView open, the view is
    // popped and a new hub replaces the old; with no view open, the same hub is returned.
    if (!hub || !viewName_.empty()) return dynamic_cast<Hub&>(*enterMyScene("MainScene", kQuickFade));
    releaseCache();
    return *hub;
}

void MyApp::enterForgeScene() {
    enterMyScene("ForgeScene", kSceneFade);
}

void MyApp::enterExploreScene() {
    enterMyScene("ExploreScene", kSceneFade);
}

void MyApp::enterActivityScene() {
    enterMyScene("ActivityScene", kQuickFade);
}

void MyApp::enterRecruitCardScene() {
    enterMyScene("RecruitCardScene", kNoFade);
}

void MyApp::enterCardBookScene() {
    enterMyScene("CardBookScene", kSceneFade);
}

void MyApp::enterManorScene() {
    enterMyScene("ManorScene", kNoFade);
}

void MyApp::enterGiftScene(GiftTab tab) {
    enterMyScene("GiftScene", kNoFade, tab);
}

// Like the layer methods below, this works from any root scene: from the forge, say, the hub is
// built first and then asked for its layer.
void MyApp::enterMainLayer() {
    enterMainScene().showMainLayer();
}

void MyApp::enterTeamLayer() {
    enterMainScene().showTeamLayer();
}

void MyApp::enterCureLayer() {
    enterMainScene().showCureLayer();
}

void MyApp::enterStrenLayer() {
    enterMainScene().showStrenLayer();
}

void MyApp::enterTaskLayer() {
    enterMainScene().showTaskLayer();
}

void MyApp::enterMallLayer() {
    enterMainScene().showMallLayer();
}

void MyApp::enterCardScoreLayer() {
    enterMainScene().showCardScoreLayer();
}

void MyApp::enterNorBattleLayer() {
    enterMainScene().showNorBattleLayer();
}

void MyApp::enterPvpLayer() {
    enterMainScene().showPvpLayer();
}

void MyApp::enterSignInLayer() {
    enterMainScene().showSignInLayer();
}

void MyApp::enterExecutionLayer() {
    enterMainScene().showExecutionLayer();
}

void MyApp::enterMonthCardLayer() {
    enterMainScene().showMonthCardLayer();
}

void MyApp::enterFundLayer() {
    enterMainScene().showFundLayer();
}

void MyApp::enterSevenDayGiftLayer() {
    enterMainScene().showSevenDayGiftLayer();
}

void MyApp::enterTab(HubState tab) {
    switch (tab) {
        case HubState::MAIN: return enterMainLayer();
        case HubState::TEAM: return enterTeamLayer();
        case HubState::CURE: return enterCureLayer();
        case HubState::STREN: return enterStrenLayer();
        case HubState::TASK: return enterTaskLayer();
        case HubState::SHOP: return enterMallLayer();
        // The manor is a root scene, not a hub layer, so this tab replaces the hub.
        case HubState::MANOR: return enterManorScene();
        case HubState::CLEAR: return;
    }
}

// The name is noted before the view is built and taken back if that throws. A name left behind
// would block that view from opening again and make `popView` pop a scene too many.
template <class... Args>
void MyApp::pushView(std::string_view name, double fade, Args... args) {
    if (!addView(name)) return;
    try {
        director().pushScene(screens_.make<Scene>(name, args...), {fade});
    } catch (...) {
        viewName_.pop_back();
        throw;
    }
}

bool MyApp::addView(std::string_view name) {
    // Looks through the whole stack, not just its top: with LevelSelView under AttackView, a
    // second LevelSelView is silently refused.
    if (std::ranges::count(viewName_, name) > 0) return false;
    viewName_.emplace_back(name);
    return true;
}

void MyApp::pushLevelSelScene(int chapterId, int sectionId, int teamId, bool isElite) {
    pushView("LevelSelView", kViewFade, chapterId, sectionId, teamId, isElite);
}

// The caches are released even when the view is then refused as already open.
void MyApp::pushAttackView(int sectionId, int tollgateId, int spy, int teamIdx, bool isElite) {
    releaseCache();
    pushView("AttackView", kNoFade, sectionId, tollgateId, spy, teamIdx, isElite);
}

void MyApp::pushPvpAttackView(int spy) {
    releaseCache();
    pushView("PvpAttackView", kNoFade, spy);
}

void MyApp::pushArmSelView(std::function<void(int64_t)> callback) {
    releaseCache();
    pushView("ArmSelView", kViewFade, std::move(callback));
}

void MyApp::popView() {
    // Guards the root scene, which has no entry in `viewName_` and must not be popped.
    if (viewName_.empty()) return;
    viewName_.pop_back();
    director().popScene();
}

void MyApp::popToRoot() {
    while (!viewName_.empty()) popView();
}

// True means that the name is registered, not that something new appeared: the hub ignores a
// request for the layer last asked for. A screen registered with arguments makes this throw.
bool MyApp::open(std::string_view name) {
    if (!screens_.contains(name)) return false;
    switch (screens_.kind(name)) {
        case ScreenKind::Scene: enterMyScene(name, kNoFade); break;
        case ScreenKind::HubLayer: enterMainScene().showLayer(name); break;
        case ScreenKind::Overlay: runningScene().addChild(screens_.make<Node>(name), kOpenedLayerZ); break;
    }
    return true;
}

void MyApp::playMusic(std::string_view file, bool loop) {
    audio().playMusic(file, loop);
    // A muted track is started and then paused rather than skipped, so there is music to resume
    // once the volume is raised.
    if (storedVolume(kMusicVolumeKey) == 0) audio().pauseMusic();
}

// At volume 0 this also cuts off the effects that are still playing.
void MyApp::playSound(std::string_view file) {
    if (storedVolume(kSoundVolumeKey) == 0) {
        audio().stopAllEffects();
    } else {
        audio().playEffect(file);
    }
}

void MyApp::releaseCache() {
    purgeCaches();
}

// Check `hasGuide` first where no login may have happened yet.
GuideManager& MyApp::guide() {
    if (!guide_) throw std::logic_error("the tutorial exists only after a login");
    return *guide_;
}

// Called through `SessionPresenter::onLoginAccepted`. The session must already have its player,
// which the new guide is given; the guide of an earlier login is replaced.
void MyApp::startGuide() {
    guide_ = std::make_unique<GuideManager>(mainPlayer());
}

}  // namespace game
