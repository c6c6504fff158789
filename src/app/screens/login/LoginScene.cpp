/*
 * Shows the title screen as a view of LoginFlow, which does the actual login work. The scene
 * listens to the flow's events, starts it on entry and stops it on exit. The list of worlds fills
 * the rows and unlocks the world button; picking a row hands the choice to the flow and redraws
 * that button from it. Login then reports progress, a refusal, a camp choice or the entered world,
 * and each event has its own handler here.
 */
#include "app/screens/login/LoginScene.h"

#include "app/data/login/Session.h"
#include "app/shell/Globals.h"
#include "app/shell/GrayFilter.h"
#include "app/shell/MyApp.h"
#include "app/shell/Volume.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "sdk/SdkManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLayoutZ = 10;
constexpr int kCampChoiceZ = 100;
constexpr GameScene::BoxOrder kBoxOrder{.msgBox = 200, .confirmBox = 100};

struct StatusLook {
    std::string_view light;
    std::string_view icon;
};

// Busy and Full share the red light and differ in their icon. A state without a case of its own
// gets the yellow light and the maintenance icon.
StatusLook lookOf(WorldStat state) {
    switch (state) {
        case WorldStat::Good: return {"Json/LoginScene/green.png", "Json/LoginScene/good.png"};
        case WorldStat::Normal: return {"Json/LoginScene/blue.png", "Json/LoginScene/normal.png"};
        case WorldStat::Busy: return {"Json/LoginScene/red.png", "Json/LoginScene/busy.png"};
        case WorldStat::Full: return {"Json/LoginScene/red.png", "Json/LoginScene/over.png"};
        default: return {"Json/LoginScene/yellow.png", "Json/LoginScene/maintain.png"};
    }
}

// World 3 named "A" becomes "3服:  A"; the rows of the list put "第" in front of that.
std::string worldTitle(int id, std::string_view name) {
    return fmt::format("{}服:  {}", id, name);
}

// Wraps the account calls in functions, so the flow asks for the login state and the user id when
// it needs them and not when it is built.
PartnerAccount sdkAccount() {
    return {.isLogin = [] { return app().isSdkLogin(); },
            .login = [] { app().sdkLogin(); },
            .getUserId = [] { return sdkManager().getUserId(); }};
}

}  // namespace

LoginScene::LoginScene()
    : GameScene(kBoxOrder),
      flow_(app().session(), sdkAccount()),
      layout_(addAt<Layout>(kLayoutZ, "LoginScene/LoginScene.json")) {
    // Until the list arrives the button shows the world saved in the session, with a grey light
    // and no touch. listWorlds unlocks it and showCurrentWorld brings the colour back.
    const CustomerData& saved = app().session().CONFIG_CUSTOMER_DATA;
    label("CurrentSvr/SvrName").setForeignText(worldTitle(saved.worldId, saved.worldName));
    GrayFilter::setImageViewGray(image("CurrentSvr/StatusLight"));

    onButton(get("LoginBtn"), [this] { flow_.login(); });
    onButton(get("CurrentSvr"), [this] { openWorldList(); }).setTouchEnabled(false);
    onBackKey([this] { toggleExitQuestion(); });
}

void LoginScene::onEnter() {
    // Listens before the start, so that an event sent while the flow starts is not missed.
    listenToFlow();
    flow_.start();
    startMusic();
    layout_.play("enter");
}

void LoginScene::onExit() {
    flow_.stop();
}

void LoginScene::listenToFlow() {
    whileEntered(flow_.addEventListener(LoginFlow::kWorldsListed, [this] { listWorlds(); }));
    whileEntered(flow_.addEventListener(LoginFlow::kProgress, [this](std::string_view text) { showProgress(text); }));
    whileEntered(flow_.addEventListener(LoginFlow::kRefused, [this](std::string_view reason) {
        get("Progress").hide();
        showMessageBox(reason);
    }));
    whileEntered(flow_.addEventListener(LoginFlow::kCampSelect, [this] {
        // The layer is made by its name, so this scene needs no knowledge of its class. Its order
        // of 100 puts it above the layout at 10.
        addChild(app().screens().make<Node>("SelectBeginCardLayer"), kCampChoiceZ);
    }));
    whileEntered(flow_.addEventListener(LoginFlow::kWorldEntered, [this] { enterWorld(); }));
}

void LoginScene::startMusic() {
    // Writes each level back as it was read, so the settings hold the very value that is applied
    // next.
    for (const std::string_view key : {kMusicVolumeKey, kSoundVolumeKey}) storeVolume(key, storedVolume(key));
    applyStoredVolumes();
    app().playMusic(SOUNDS_FX::HOME);
}

void LoginScene::listWorlds() {
    ListView& list = get<ListView>("SelSvrLayer");
    for (const WorldInfo& world : flow_.worlds().rows()) {
        // The tag carries the world's id; openWorldList compares it with the chosen world to mark
        // the row.
        Node& row = list.addItem().setTag(world.WorldID);
        row.label("SvrName").setForeignText("第" + worldTitle(world.WorldID, world.Name));
        row.image("StatusLight").setTexture(lookOf(world.StatFlag).light);
        row.image("StatusIcon").setTexture(lookOf(world.StatFlag).icon);
        row.get("NewWorld").setVisible(world.NewFlag);
        // Captures the id by value, as the reference to the world ends with this pass of the loop
        // and the tap comes later.
        onButton(row.get("SvrItemBtn"), [this, id = world.WorldID] { pickWorld(id); });
    }
    showCurrentWorld();
    get("CurrentSvr").setTouchEnabled(true);
    logLine("login: {} worlds listed", list.itemCount());
}

void LoginScene::showCurrentWorld() {
    const WorldInfo* world = flow_.selectWorldInfo();
    // With no world selected the button keeps what it showed before, at first the saved title and
    // the grey light.
    if (!world) return;
    Node& button = get("CurrentSvr");
    button.label("SvrName").setForeignText(worldTitle(world->WorldID, world->Name));
    button.get("NewWorld").setVisible(world->NewFlag);
    GrayFilter::setNodeColorBack(button.image("StatusLight").setTexture(lookOf(world->StatFlag).light));
}

void LoginScene::openWorldList() {
    const WorldInfo* chosen = flow_.selectWorldInfo();
    const std::vector<Node*> rows = get<ListView>("SelSvrLayer").items();
    // Only a row closes the list.
    if (rows.empty()) return;
    // The pictures are set again at each opening, because the choice may have changed since the
    // last one. Without a chosen world all rows get the ordinary pictures.
    for (Node* row : rows) {
        Button& button = row->get<Button>("SvrItemBtn");
        if (chosen && row->tag() == chosen->WorldID) {
            button.setPictures("Json/LoginScene/dangqianqu.png", "Json/LoginScene/dangqianqu_click.png");
        } else {
            button.setPictures("Json/LoginScene/xuanqukuang.png", "Json/LoginScene/xuanqukuang_click.png");
        }
    }
    get("LoginLayer").hide();
    get("Panel_DirList").show();
    layout_.play("openList");
}

void LoginScene::pickWorld(int worldId) {
    // Must come first: showCurrentWorld reads the choice back from the flow.
    flow_.selectWorld(worldId);
    showCurrentWorld();
    get("Panel_DirList").hide();
    get("LoginLayer").show();
}

void LoginScene::showProgress(std::string_view text) {
    get("Progress").show().label("ProgressText").setText(text);
}

void LoginScene::enterWorld() {
    const CustomerData& customer = app().session().CONFIG_CUSTOMER_DATA;
    sdkManager().analytics_profileSignIn(customer.uin);
    app().enterMainLayer();
    logLine("login: entered world {}", customer.worldId);
}

void LoginScene::toggleExitQuestion() {
    // A second press of the back key takes the question away instead of asking it again.
    if (confirmBox().isShown()) return confirmBox().hideConfirmBoxLayer();
    showConfirmBox(*this, MESSAGE_TIPS::EXIT_GAME_TIPS, [] { app().exit(); });
}

}  // namespace game
