#include "app/screens/shop/ActivityScene.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/login/Session.h"
#include "app/screens/hub/MainMenuLayer.h"
#include "app/shell/GameArmature.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Deployment.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/host/WebView.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFrameZ = 98;
constexpr int kToolBarZ = 99;
constexpr float kEffectScale = 4;
constexpr float kPageHeight = 630;
/// How far the page reaches below the middle of the screen. Where the platform shows it, it covers the panel from
/// there up 630 points: over the picture it stands for, and over the edges of the street and the garland next to it,
/// whose rooms the layout measures from that picture, not from the page.
constexpr float kPageDrop = 290;

std::string pageAddress() {
    const CustomerData& account = app().session().CONFIG_CUSTOMER_DATA;
    return deployment().ACTIVITY_SERVER + formatText("/velact/index.php?uin=%d&rid=%d&wid=%d", mainPlayer().getUin(),
                                                     account.regionId, account.worldId);
}

}  // namespace

ActivityScene::ActivityScene() {
    add<Sprite>("bg/mapbg.png").setPosition(screenCenter());
    addAt<Layout>(kFrameZ, "Json/Activity/ActivityFrame.json");
    addAt<MainMenuLayer>(kToolBarZ);
    addEffect();
    addBackKeyPadEvent();
}

void ActivityScene::addEffect() {
    loadArmatureFile("effect/mainscene/celiu/cheliu.anim.json");
    addChild(Common::createGameArmature("cheliu", screenCenter(), kEffectScale)).play("cheliu");
}

void ActivityScene::addBackKeyPadEvent() {
    onBackKey([] { app().enterMainLayer(); });
}

void ActivityScene::onEnter() {
    if (platformKind() != PlatformKind::Ios) return;
    iosShowWebView(pageAddress(), 0, screenCenter().y - kPageDrop, screenSize().width, kPageHeight);
}

void ActivityScene::onExit() {
    if (platformKind() == PlatformKind::Ios) iosRemoveWebView();
}

}  // namespace game
