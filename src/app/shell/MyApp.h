#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/BackKeyPadEventManager.h"
#include "app/shell/LayerManager.h"
#include "app/shell/ScreenRegistry.h"
#include "app/shell/UIEffectManager.h"
#include "app/shell/Volume.h"
#include "engine/base/Current.h"
#include "engine/scene/Director.h"

namespace game {

class GuideManager;
class Hub;
class SdkManager;
class Session;
class SessionPresenter;

enum class GiftTab { FIRST_CHARGE, BOSS, LVUP, OH /* the recruit-count gifts */ };

/// The application: navigation, and the owner of the client-wide objects.
class MyApp : public engine::Current<MyApp> {
public:
    explicit MyApp(ScreenRegistry screens);
    ~MyApp();

    void run();
    void exit();
    void logout();
    void sdkLogin();
    bool isSdkLogin();

    // Root scenes. Each but the login scene releases the caches and pops every view first.

    void enterLoginScene();
    /// Keeps the hub when it is running, and builds a new one otherwise.
    Hub& enterMainScene();
    void enterForgeScene();
    void enterExploreScene();
    void enterActivityScene();
    void enterRecruitCardScene();
    void enterCardBookScene();
    void enterGiftScene(GiftTab tab);
    void enterManorScene();

    // Content layers of the hub

    void enterMainLayer();
    void enterTeamLayer();
    void enterCureLayer();
    void enterStrenLayer();
    void enterTaskLayer();
    void enterMallLayer();
    void enterCardScoreLayer();
    void enterNorBattleLayer();
    void enterPvpLayer();
    void enterSignInLayer();
    void enterExecutionLayer();
    void enterMonthCardLayer();
    void enterFundLayer();
    void enterSevenDayGiftLayer();
    /// Opens what a toolbar tab stands for.
    void enterTab(HubState tab);

    // Views over the root scene, at most one of each kind

    void pushLevelSelScene(int chapterId, int sectionId, int teamId, bool isElite);
    void pushAttackView(int sectionId, int tollgateId, int spy, int teamIdx, bool isElite);
    void pushPvpAttackView(int spy);
    /// The callback gets the world id of the arm picked.
    void pushArmSelView(std::function<void(int64_t)> callback);
    void popView();
    void popToRoot();

    /// Shows any registered screen that takes no arguments. False for an unknown name.
    bool open(std::string_view name);

    /// Both honour the volume settings.
    void playMusic(std::string_view file, bool loop = true);
    void playSound(std::string_view file);
    void releaseCache();

    const ScreenRegistry& screens() const { return screens_; }
    BackKeyPadEventManager& getBackKeyPadManager() { return keyPadManager_; }
    LayerManager& getLayerManager() { return layerManager_; }
    UIEffectManager& getUIEffectManager() { return effectManager_; }
    Session& session() { return *session_; }
    SdkManager& sdk() { return *sdk_; }
    VolumesBeforeMute& volumesBeforeMute() { return volumesBeforeMute_; }
    GuideManager& guide();
    /// From the first login on.
    bool hasGuide() const { return guide_ != nullptr; }
    /// Reads the tutorial's progress for a new login.
    void startGuide();

private:
    template <class... Args>
    engine::Scene* enterMyScene(std::string_view name, double fade, Args... args);
    template <class... Args>
    void pushView(std::string_view name, double fade, Args... args);
    engine::Scene* replaceRoot(std::unique_ptr<engine::Scene> scene, double fade);
    bool addView(std::string_view name);

    ScreenRegistry screens_;
    BackKeyPadEventManager keyPadManager_;
    LayerManager layerManager_;
    UIEffectManager effectManager_;
    VolumesBeforeMute volumesBeforeMute_;
    std::unique_ptr<SessionPresenter> presenter_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<SdkManager> sdk_;
    std::unique_ptr<GuideManager> guide_;

    engine::Weak<engine::Scene> rootScene_;
    std::vector<std::string> viewName_;
};

}  // namespace game
