/*
 * Holds the hub together: it owns the toolbar from entry to exit, asks before quitting on the back
 * key, and starts the tutorial's story over the home screen. While the tutorial is active a mask
 * swallows touches, and showMainLayer is where the story begins and the mask may go.
 */
#include "app/screens/hub/MainScene.h"

#include "app/screens/hub/MainMenuLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "app/shell/guide/GuideManager.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr int kToolBarZ = 100;
constexpr int kGuideMaskZ = 198;
constexpr int kStoryZ = 199;
constexpr int kBackKeySeconds = 3;

}  // namespace

MainScene::MainScene() : backKey_(kBackKeySeconds) {
    setName("MainScene");
    add<Sprite>("Json/MainFrame/zmainBg.png").setPosition(screenCenter());
    createUiToolBar();
    addBackKeyPadEvent();
    createGuideMask();
}

void MainScene::onEntered() {
    createUiToolBar();
    app().playMusic(SOUNDS_FX::BACKGROUP);
    // Another scene's toolbar can lead a new player to any layer, but only home and the section list go on from there.
    if (guideMask_ && !storyStarted_ && curlayerName() != "NormalBattle") showMainLayer();
}

void MainScene::onExit() {
    // Clears the pointer before the removal, so uiToolBar() cannot hand out a layer that is being
    // taken down.
    if (uiToolBar_) std::exchange(uiToolBar_, nullptr)->removeFromParent();
    releaseGuideMask();
}

void MainScene::onLayerSwapped() {
    if (uiToolBar_) uiToolBar_->followHubState();
}

void MainScene::showMainLayer() {
    const bool alreadyHome = curlayerName() == "MainLayer";
    Hub::showMainLayer();
    // The story starts afresh on a return from another layer. A repeated call at home leaves a
    // story that has already started alone.
    if (!alreadyHome || !storyStarted_) addGuideLayer();
    releaseGuideMask();
}

void MainScene::createUiToolBar() {
    // The constructor and onEntered both call this; the second call builds a toolbar only after
    // onExit has dropped the first.
    if (uiToolBar_) return;
    uiToolBar_ = &addAt<MainMenuLayer>(kToolBarZ);
    uiToolBar_->whileAlive(
        uiToolBar_->addEventListener(MainMenuLayer::kLayerChange, [this] { removeChildrenByTag(TOOLBAR_POPUP_TAG); }));
}

void MainScene::addBackKeyPadEvent() {
    onBackKey([this] {
        if (backKey_.accept()) confirmBox().showConfirmMessageBox(MESSAGE_TIPS::EXIT_GAME_TIPS, [] { app().exit(); });
    });
}

void MainScene::createGuideMask() {
    if (guideManager().isActive()) guideMask_ = &addAt<Layer>(kGuideMaskZ).swallowAllTouches();
}

void MainScene::releaseGuideMask() {
    if (guideMask_ && !guideManager().isActive()) guideMask_->removeFromParent();
}

void MainScene::addGuideLayer() {
    if (!guideManager().isActive()) return;
    guideManager().guideAntidote();
    // Removes the last story before the next is added, so two never overlap. The weak pointer is
    // empty if that story has already gone.
    if (storyLayer_) storyLayer_->removeFromParent();
    storyStarted_ = true;
    storyLayer_ = startStory(*this, kStoryZ);
}

}  // namespace game
