#include "tour/Tour.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "app/Client.h"
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/MyApp.h"
#include "devserver/features/campaign/Campaign.h"
#include "devserver/state/campaign.pb.h"
#include "engine/host/sdl/SdlCanvas.h"
#include "engine/scene/Director.h"
#include "playtest/Failure.h"
#include "playtest/Script.h"
#include "playtest/Widgets.h"

namespace bench {

using namespace engine;
using playtest::Harness;

namespace {

/// The veteran's frontier, its chapter, and a node of it with six monsters.
constexpr int kChapter = 3;
constexpr int kSection = 34;
constexpr int kNodeOfSix = 903401;

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::function<void(Harness&)> calling(std::function<void(game::MyApp&)> call) {
    return [call = std::move(call)](Harness&) { call(game::app()); };
}

/// Touches the target, which the lead-up has brought on screen.
std::function<void(Harness&)> tapping(std::string target) {
    return [target = std::move(target)](Harness& harness) {
        const Vec2 point = harness.aimAt(playtest::Target(target));
        director().touch(TouchPhase::Began, point);
        director().touch(TouchPhase::Ended, point);
    };
}

long statusKb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stol(line.substr(key.size()));
    }
    return 0;
}

}  // namespace

std::vector<Screen> everyScreen() {
    using game::GiftTab;
    using game::MyApp;
    return {
        {"MainLayer", "", calling([](MyApp& app) { app.enterMainLayer(); }), "MainLayer"},
        {"TeamLayer", "", calling([](MyApp& app) { app.enterTeamLayer(); }), "TeamLayer"},
        {"CureLayer", "", calling([](MyApp& app) { app.enterCureLayer(); }), "CureLayer"},
        {"StrenLayer", "", calling([](MyApp& app) { app.enterStrenLayer(); }), "StrenLayer"},
        {"TaskLayer", "", calling([](MyApp& app) { app.enterTaskLayer(); }), "TaskLayer"},
        {"MallLayer", "", calling([](MyApp& app) { app.enterMallLayer(); }), "MallLayer"},
        {"CardScoreLayer", "", calling([](MyApp& app) { app.enterCardScoreLayer(); }), "CardScoreLayer"},
        {"NormalBattle", "", calling([](MyApp& app) { app.enterNorBattleLayer(); }), "SectionSelLayer"},
        {"EliteBattle", "", calling([](MyApp& app) { app.enterMainScene().showEliteBattleLayer({}, {}); }),
         "SectionSelLayer"},
        {"PvpLayer", "", calling([](MyApp& app) { app.enterPvpLayer(); }), "PvpLayer"},
        {"SignInLayer", "", calling([](MyApp& app) { app.enterSignInLayer(); }), "SignInLayer"},
        {"ExecutionLayer", "", calling([](MyApp& app) { app.enterExecutionLayer(); }), "ExecutionLayer"},
        {"MonthCardLayer", "", calling([](MyApp& app) { app.enterMonthCardLayer(); }), "MonthCardLayer"},
        {"FundLayer", "", calling([](MyApp& app) { app.enterFundLayer(); }), "FundLayer"},
        {"SevenDayActivityLayer", "", calling([](MyApp& app) { app.enterSevenDayGiftLayer(); }),
         "SevenDayActivityLayer"},
        {"CardBookScene", "", calling([](MyApp& app) { app.enterCardBookScene(); }), "CardBookScene"},
        {"RecruitCardScene", "", calling([](MyApp& app) { app.enterRecruitCardScene(); }), "RecruitCardScene"},
        {"ActivityScene", "", calling([](MyApp& app) { app.enterActivityScene(); }), "ActivityScene"},
        {"ManorScene", "", calling([](MyApp& app) { app.enterManorScene(); }), "ManorScene"},
        {"ForgeScene", "", calling([](MyApp& app) { app.enterForgeScene(); }), "ForgeScene"},
        {"ExploreScene", "", calling([](MyApp& app) { app.enterExploreScene(); }), "ExploreScene"},
        {"GiftScene first charge", "", calling([](MyApp& app) { app.enterGiftScene(GiftTab::FIRST_CHARGE); }),
         "GiftScene"},
        {"GiftScene boss", "", calling([](MyApp& app) { app.enterGiftScene(GiftTab::BOSS); }), "GiftScene"},
        {"GiftScene level", "", calling([](MyApp& app) { app.enterGiftScene(GiftTab::LVUP); }), "GiftScene"},
        {"GiftScene recruits", "", calling([](MyApp& app) { app.enterGiftScene(GiftTab::OH); }), "GiftScene"},
        {"LevelSelView", "", calling([](MyApp& app) { app.pushLevelSelScene(kChapter, kSection, 1, false); }),
         "LevelSelView"},
        {"ArmSelView", "", calling([](MyApp& app) { app.pushArmSelView([](int64_t) {}); }), "ArmSelView"},
        {"AttackView", "", calling([](MyApp& app) { app.pushAttackView(kSection, kNodeOfSix, 1, 1, false); }),
         "AttackView"},
        {"TouchEffectLayer", "", calling([](MyApp& app) { app.open("TouchEffectLayer"); }), "TouchEffectLayer"},
        {"GameSettingLayer", "", tapping("Mask"), "GameSettingLayer"},
        {"CDKeyLayer", "tap Mask", tapping("Panel_CDKey"), "CDKeyLayer"},
        {"GameNoticeLayer", "", tapping("Button_GameNotice"), "GameNoticeLayer"},
        {"PvpRankLayer", "tap Button_Fight\ntap Button_Arena", tapping("RankBtn"), "PvpRankLayer"},
        {"LoginScene", "", calling([](MyApp& app) { app.logout(); }), "LoginScene"},
    };
}

/// Draws into a picture of the screen's size, in a window that shows nothing.
struct Tour::Display {
    /// Waits until the rasteriser has done the frame, as a display's refresh would make it. Without a display the
    /// rasteriser's threads fall behind, and hold on to the memory of every frame still to be done.
    void finish() const {
        if (glFinish) glFinish();
    }

    explicit Display(Size size)
        : window(require(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN))),
          renderer(require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))),
          picture(createTarget(*renderer, static_cast<int>(size.width), static_cast<int>(size.height))) {}

    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SdlPointer<SDL_Texture> picture;
    std::unique_ptr<SdlCanvas> canvas = std::make_unique<SdlCanvas>(*renderer);
    void (*glFinish)() = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
};

Tour::Tour(playtest::Options options) : harness_(std::move(options)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_OVERRIDE);
    display_ = std::make_unique<Display>(harness_.options().size);
    play("login veteran");
    // The frontier's fight with six monsters, scouted, so that the battle view has all it shows.
    harness_.changeAccount([](devserver::Player& player) {
        devserver::beginRun(player, kSection, 0);
        auto& run = player.state<devserver::state::Run>();
        run.set_node(kNodeOfSix);
        run.mutable_fight()->set_scouted(true);
    });
}

Tour::~Tour() = default;

void Tour::play(std::string_view script) {
    if (const auto report = playtest::runScript(harness_, "tour", script)) throw std::runtime_error(*report);
}

double Tour::frame() {
    harness_.clock().advance(Harness::kFrame);
    const double start = threadMilliseconds();
    harness_.client().engine().step(Harness::kFrame);
    const bool drawing = director().needsDrawing();
    if (drawing) {
        SDL_SetRenderTarget(display_->renderer.get(), display_->picture.get());
        display_->canvas->beginFrame(Viewport(screenSize(), screenSize()));
        director().draw(*display_->canvas);
        display_->canvas->endFrame();
    }
    const double spent = threadMilliseconds() - start;
    if (drawing) {
        // The rasteriser's work, which is not the client's, happens here.
        SDL_SetRenderTarget(display_->renderer.get(), nullptr);
        SDL_RenderPresent(display_->renderer.get());
        display_->finish();
    }
    harness_.settle();
    harness_.console().throwFaults();
    return spent;
}

void Tour::goHome() {
    // A scene of its own first, so that the home screen is made afresh.
    game::app().enterGiftScene(game::GiftTab::FIRST_CHARGE);
    harness_.waitOutTransition();
    game::app().enterMainLayer();
    harness_.waitOutTransition();
    harness_.waitFor(playtest::Target("MainLayer"));
}

Visit Tour::visit(const Screen& screen, int frames) {
    goHome();
    play(screen.leadUp);
    Visit visit{.name = screen.name};
    purgeCaches();
    display_->canvas = std::make_unique<SdlCanvas>(*display_->renderer);

    const playtest::Target shown(screen.shown);
    const uint64_t drawn = director().drawCount();
    const double start = threadMilliseconds();
    screen.open(harness_);
    visit.openMs = threadMilliseconds() - start;
    for (int left = static_cast<int>(Harness::kPatience / Harness::kFrame);; --left) {
        if (left == 0) throw playtest::Failure("{} did not open", screen.name);
        visit.openMs += frame();
        if (director().drawCount() > drawn && !director().isInTransition() && harness_.find(shown)) break;
    }
    for (int i = 0; i < frames; ++i) visit.frameMs.push_back(frame());
    return visit;
}

void Tour::round() {
    game::MyApp& app = game::app();
    const auto settle = [this] {
        harness_.waitOutTransition();
        for (int i = 0; i < 10; ++i) frame();
    };
    app.enterTeamLayer();
    settle();
    app.enterCardBookScene();
    settle();
    app.enterMallLayer();
    settle();
    app.pushLevelSelScene(kChapter, kSection, 1, false);
    settle();
    app.enterForgeScene();
    settle();
    app.enterExploreScene();
    settle();
    app.enterMainLayer();
    settle();
}

long residentKb() {
    return statusKb("VmRSS:");
}

long peakResidentKb() {
    return statusKb("VmHWM:");
}

}  // namespace bench
