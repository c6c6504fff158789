#include "tour/Tour.h"

#include <dlfcn.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <typeinfo>
#include <utility>

#include "app/Client.h"
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/MyApp.h"
#include "devserver/features/campaign/Campaign.h"
#include "devserver/state/campaign.pb.h"
#include "engine/host/OffscreenEngine.h"
#include "engine/host/sdl/KeptPicture.h"
#include "engine/host/sdl/SdlCanvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Stage.h"
#include "playtest/Failure.h"
#include "playtest/Script.h"
#include "playtest/Widgets.h"

namespace bench {

using namespace engine;
using playtest::Harness;

namespace {

/// At rest, the steps in which a screen is let settle after the first.
constexpr double kSettleStep = 0.5;
/// The veteran's frontier, its chapter, and a node of it with six monsters.
constexpr int kChapter = 3;
constexpr int kSection = 34;
constexpr int kNodeOfSix = 903401;

double cpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double threadMilliseconds() {
    return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double monotonicSeconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

Image readPixels(SDL_Renderer& renderer, SDL_Texture* texture, Size size) {
    SDL_SetRenderTarget(&renderer, texture);
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.bytesPerRow());
    return image;
}

/// The time that this thread has spent in the graphics driver, which rasterises in software without a display.
double driverMs = 0;

/// Calls the renderer's own function and adds the time it took to `driverMs`.
template <class Function, class... Args>
auto timedInDriver(const char* name, Args... args) {
    static const auto real = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    const double start = threadMilliseconds();
    const auto result = real(args...);
    driverMs += threadMilliseconds() - start;
    return result;
}

std::function<void(Harness&)> calling(std::function<void(game::MyApp&)> call) {
    return [call = std::move(call)](Harness&) { call(game::app()); };
}

long statusKb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stol(line.substr(key.size()));
    }
    return 0;
}

}  // namespace
}  // namespace bench

// The calls through which the canvas hands its work to the renderer, which does it then or at the next of them.
extern "C" {
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
    return bench::timedInDriver<decltype(SDL_RenderGeometry)>("SDL_RenderGeometry", renderer, texture, vertices,
                                                              vertexCount, indices, indexCount);
}
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    return bench::timedInDriver<decltype(SDL_SetRenderTarget)>("SDL_SetRenderTarget", renderer, texture);
}
int SDL_RenderClear(SDL_Renderer* renderer) {
    return bench::timedInDriver<decltype(SDL_RenderClear)>("SDL_RenderClear", renderer);
}
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    return bench::timedInDriver<decltype(SDL_RenderSetClipRect)>("SDL_RenderSetClipRect", renderer, rect);
}
SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int width, int height) {
    return bench::timedInDriver<decltype(SDL_CreateTexture)>("SDL_CreateTexture", renderer, format, access, width,
                                                             height);
}
int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    return bench::timedInDriver<decltype(SDL_UpdateTexture)>("SDL_UpdateTexture", texture, rect, pixels, pitch);
}
}

namespace bench {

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
         "FirstChargeLayer"},
        {"GiftScene boss", "", calling([](MyApp& app) { app.enterGiftScene(GiftTab::BOSS); }), "KillBossGiftLayer"},
        {"GiftScene level", "", calling([](MyApp& app) { app.enterGiftScene(GiftTab::LVUP); }), "LvUpGiftLayer"},
        {"GiftScene recruits", "", calling([](MyApp& app) { app.enterGiftScene(GiftTab::OH); }), "OHRecruitGiftLayer"},
        {"LevelSelView", "", calling([](MyApp& app) { app.pushLevelSelScene(kChapter, kSection, 1, false); }),
         "LevelSelView"},
        {"ArmSelView", "", calling([](MyApp& app) { app.pushArmSelView([](int64_t) {}); }), "ArmSelView"},
        {"AttackView", "", calling([](MyApp& app) { app.pushAttackView(kSection, kNodeOfSix, 1, 1, false); }),
         "AttackView", "", true},
        {"TouchEffectLayer", "", calling([](MyApp& app) { app.open("TouchEffectLayer"); }), "TouchEffectLayer"},
        {"GameSettingLayer", "", {}, "GameSettingLayer", "Mask"},
        {"CDKeyLayer", "tap Mask", {}, "CDKeyLayer", "Panel_CDKey"},
        {"GameNoticeLayer", "", {}, "GameNoticeLayer", "Button_GameNotice"},
        {"PvpRankLayer", "tap Button_Fight\ntap Button_Arena", {}, "PvpRankLayer", "RankBtn"},
        // The windows of the home screen and what opens from them.
        {"ConfirmBoxLayer", "tap Button_Spirit\nsee exeVal_1", {}, "ConfirmBoxLayer", "goldBuyBtn"},
        {"ItemDetailLayer", "tap Button_Gift\nsee LvUpGiftLayer", {}, "ItemDetailLayer", "ListView/Item_1"},
        {"ArmAttrLayer",
         "tap Button_Gift\nsee LvUpGiftLayer\ntap CheckBox_OH\nwait 1\ndrag OHRecruitGiftLayer/ListView 0 250\nwait 1",
         {},
         "ArmAttrLayer",
         "OHRecruitGiftLayer/@4/Item_1"},
        {"MessageBoxGetItemLayer",
         "tap Button_MonthCard\nsee ValidDayNum\ntap BuyBtn\ntap Confirm\nsee ValidDayNum \"30\"\ngone Toast",
         {},
         "MessageBoxGetItemLayer",
         "RewardBtn"},
        {"RecruitReveals", "tap Button_Recruit\nsee Panel_Diamond\ntap freeGet", {}, "RecruitReveals", "FreeGetBtn"},
        {"MessageBoxLayer",
         "tap Button_ExchangeCard\nsee card_1/score\ntap card_2",
         {},
         "MessageBoxLayer/\"積分不足\"",
         "exchangeBtn"},
        // The team, its pickers, a card's pages and the growth tabs.
        {"TeamEditLayer", "", {}, "TeamEditLayer", "CheckBox_Team"},
        {"CardSelLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap CheckBox_02",
         {},
         "CardSelLayer",
         "Image_Slot1/Button_AddCard"},
        {"ChoicePanel",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap CheckBox_02\ntap Image_Slot1/Button_AddCard\nsee HeroCountLabel",
         {},
         "ChoicePanel",
         "ShowTypeBtn"},
        {"CardAttrLayer", "tap CheckBox_Team\nsee Label_TotalLv", {}, "CardAttrLayer", "CheckBox_Detail"},
        {"ArmEditLayer", "tap CheckBox_Team\nsee Label_TotalLv", {}, "ArmEditLayer", "CheckBox_Arm"},
        {"CardDetailLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap CheckBox_Arm\nsee ArmEditLayer",
         {},
         "CardDetailLayer",
         "Image_Slot1/RoleIcon"},
        {"ArmLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap CheckBox_Arm\nsee ArmEditLayer\ntap Image_Slot1/RoleIcon",
         {},
         "ArmLayer",
         "equip_1/adornBtn"},
        {"StuntDetailPanel",
         "server card 1 Ones { ID: 2 } Flag: 1\ntap CheckBox_Team\nsee Label_TotalLv\nhold Image_Slot1/RoleIcon\n"
         "see CardDetailLayer\ntap Btn_4\nwait 0.3",
         {},
         "StuntDetailPanel",
         "stunt_1"},
        {"CommentLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap CheckBox_Arm\nsee ArmEditLayer\ntap Image_Slot1/RoleIcon",
         {},
         "CommentLayer",
         "commentBtn"},
        {"BarrageLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap CheckBox_Arm\nsee ArmEditLayer\ntap Image_Slot1/RoleIcon\n"
         "tap commentBtn\ntap AddCommentBtn\nsee LeftWords\ntap Input\ntype 義薄雲天\ntap AddCommentBtn\n"
         "see Message \"義薄雲天\"\ntap CloseBtn\ntap backBtn\ngone CardDetailLayer",
         {},
         "BarrageLayer",
         "Image_Slot1/RoleIcon"},
        {"StrenCardLayer", "tap CheckBox_Team\nsee Label_TotalLv", {}, "StrenCardLayer", "ToolBar/CheckBox_Stren"},
        {"CardStrenSelLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer",
         {},
         "CardStrenSelLayer",
         "AddStrenCardBtn"},
        {"CardStuffSelLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer\ntap AddStrenCardBtn\n"
         "tap CardStrenSelLayer/TouchArea\nwait 0.3",
         {},
         "CardStuffSelLayer",
         "AddResButton"},
        {"TrainLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer",
         {},
         "TrainLayer",
         "CheckBox_Train"},
        {"AssistCardSelLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer\ntap CheckBox_Train\n"
         "wait 0.3",
         {},
         "AssistCardSelLayer",
         "ChgRoleBtn"},
        {"AssistFightLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer",
         {},
         "AssistFightLayer",
         "CheckBox_Break"},
        {"StrenChgLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer",
         {},
         "StrenChgLayer",
         "CheckBox_StrenChg"},
        {"EvolveSelLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer\ntap CheckBox_StrenChg\n"
         "wait 0.3",
         {},
         "EvolveSelLayer",
         "ChgRoleBtn"},
        {"StuntTrainLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer",
         {},
         "StuntTrainLayer",
         "CheckBox_Stunt"},
        {"StuntCardSelLayer",
         "tap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Stren\nsee StrenCardLayer\ntap CheckBox_Stunt\n"
         "wait 0.3",
         {},
         "StuntCardSelLayer",
         "TouchPanel"},
        {"CardBaseDetailLayer", "tap Button_Book\nsee Collected\nwait 1", {}, "CardBaseDetailLayer", "Slot1"},
        // The campaign from the sections to a fight's award, and the arena.
        {"AtkPreLoadingLayer",
         "tap Button_Fight\ntap Button_Chapter\nsee section_1\ntap section_1\ntap fightBtn",
         {},
         "AtkPreLoadingLayer",
         "team_1"},
        // It comes on once the battle's lead-in has played.
        {"ChooseLayoutLayer",
         "tap Button_Fight\ntap Button_Chapter\nsee section_1\ntap section_1\ntap fightBtn\ntap team_1\n"
         "see AtkPreLoadingLayer\ntap startBtn",
         {},
         "ChooseLayoutLayer",
         ""},
        {"MissionCompletedLayer",
         "tap Button_Fight\ntap Button_Chapter\nsee section_1\ntap section_1\ntap fightBtn\ntap team_1\n"
         "see AtkPreLoadingLayer\ntap startBtn\nsee chooseLayout\ntap Button_1\nsee Panel_Center\nwait 0.5",
         {},
         "MissionCompletedLayer",
         "Panel_Center"},
        {"PvpMainLayer", "tap Button_Fight", {}, "PvpMainLayer", "Button_Arena"},
        {"CardPvpSelLayer",
         "tap Button_Fight\ntap Button_Arena\nsee RankBMFont\ntap DefTeamBtn\nwait 0.5",
         {},
         "CardPvpSelLayer",
         "Panel_DefTeam/Slot_6/editIcon"},
        {"SearchingLayer",
         "tap Button_Fight\ntap Button_Arena\nsee RankBMFont",
         {},
         "SearchingLayer",
         "SearchEnemyBtn"},
        // It comes on once the search (the screen before) has found an opponent.
        {"PvpSeekLayer",
         "tap Button_Fight\ntap Button_Arena\nsee RankBMFont\ntap SearchEnemyBtn",
         {},
         "PvpSeekLayer/CanFightNum",
         ""},
        {"PvpAttackView",
         "tap Button_Fight\ntap Button_Arena\nsee RankBMFont\ntap SearchEnemyBtn\nsee CanFightNum\ntap Button_Fight\n"
         "see chooseLayout",
         {},
         "PvpAttackView",
         "Button_1",
         true},
        {"GloryStoreLayer",
         "tap Button_Fight\ntap Button_Arena\nsee RankBMFont\ntap RankBtn\nsee RankCell#1/roleName",
         {},
         "GloryStoreLayer",
         "shopBtn"},
        // Exploration and the forge.
        {"InforBuyLayer", "tap Button_Fight\ntap Button_Explore\nsee eventLabel", {}, "InforBuyLayer", "addTiliBtn"},
        {"VentureLayer", "tap Button_Fight\ntap Button_Explore\nsee eventLabel", {}, "VentureLayer", "ventureBtn"},
        {"FormulaLayer", "tap Button_Forge\nsee forgeBtn", {}, "FormulaLayer", "formulaBtn"},
        // A wounded card, for the healing picker; late, so that the fights before have the whole team.
        {"CardCureSelLayer",
         "server card 2 Hp: 0\ntap CheckBox_Team\nsee Label_TotalLv\ntap ToolBar/CheckBox_Cure\nsee CureSlot_1",
         {},
         "CardCureSelLayer",
         "CureSlot_1/CureBtn"},
        {"LoginScene", "", calling([](MyApp& app) { app.logout(); }), "LoginScene"},
    };
}

std::vector<Unmeasured> unmeasuredScreens() {
    return {
        {"MainScene", "the hub that holds the toolbar and every hub layer; on stage in each of their visits"},
        {"MainMenuLayer", "the toolbar of the hub; on stage in the visits of the hub layers"},
        {"CardLayer", "a card's tile in the pickers; on stage in their visits"},
        {"MonsterLayer", "a card of the other side in a battle; on stage in the battles' visits"},
        {"PlayerLayer", "a card of the team in a battle; on stage in the battles' visits"},
        {"MapCamera", "the camera over the road's map; on stage in the visit of LevelSelView"},
        {"MissionFiniRankLayer", "comes on by itself as a fight ends; no touch or call opens it"},
        {"NewCardLayer", "comes on by itself once a recruit's reveal has played"},
        {"LevelWarnLayer", "comes on by itself at a boss's node of the frontier, which the tour's account is not at"},
        {"ReconnectLayer", "comes on by itself once the link has been silent"},
        {"SelectBeginCardLayer", "only reachable during the tutorial, by a new player"},
        {"StoryLayer", "only reachable during the tutorial, by a new player"},
        {"TitlePanel", "only reachable during the tutorial, by a new player"},
        {"GuideOverlay", "only reachable during the tutorial, by a new player"},
    };
}

/// Draws into a picture of the screen's size, in a hidden window: of a pixel, or of the output once the canvas lasts.
struct Tour::Display {
    /// Waits until the rasteriser has done the frame, as a display's refresh would make it. Without a display the
    /// rasteriser's threads fall behind, and hold on to the memory of every frame still to be done.
    void finish() const {
        if (glFinish) glFinish();
    }

    /// Makes the canvas and the kept picture anew, with nothing of the old ones left resident. The software driver
    /// frees a texture that is gone only once a drawing with none has been done and a drawing into another target
    /// after it; until then the canvas given up keeps its pages and pictures under the new one's.
    void renew() {
        canvas.reset();
        kept.reset();
        SDL_Renderer& drawer = *renderer;
        const SdlPointer<SDL_Texture> scratch(createTarget(drawer, 1, 1));
        const SDL_Rect pixel{0, 0, 1, 1};
        SDL_SetRenderDrawColor(&drawer, 0, 0, 0, 0);
        for (SDL_Texture* target : {picture.get(), scratch.get()}) {
            SDL_SetRenderTarget(&drawer, target);
            SDL_RenderSetClipRect(&drawer, nullptr);
            SDL_SetRenderDrawBlendMode(&drawer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(&drawer, &pixel);
        }
        SDL_SetRenderTarget(&drawer, nullptr);
        SDL_RenderFlush(&drawer);
        finish();
        canvas = std::make_unique<SdlCanvas>(drawer);
        kept = std::make_unique<KeptPicture>(drawer);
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
    /// For the check: the same frames, drawn only where they changed.
    std::unique_ptr<KeptPicture> kept = std::make_unique<KeptPicture>(*renderer);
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

Tour::~Tour() {
    // One list for the run, though a run makes several tours.
    static bool isListed = false;
    if (visits_ == 0 || std::exchange(isListed, true)) return;
    std::fprintf(stderr, "screens that the visit does not open on their own:\n");
    for (const Unmeasured& screen : unmeasuredScreens()) {
        std::fprintf(stderr, "  %s: %s\n", screen.name.c_str(), screen.reason.c_str());
    }
}

void Tour::keepCanvas() {
    lasting_ = true;
    const Size size = screenSize();
    SDL_SetWindowSize(display_->window.get(), static_cast<int>(size.width), static_cast<int>(size.height));
}

void Tour::play(std::string_view script) {
    if (const auto report = playtest::runScript(harness_, "tour", script)) throw std::runtime_error(*report);
}

double Tour::frame() {
    harness_.clock().advance(Harness::kFrame);
    const double start = threadMilliseconds(), driverAtStart = driverMs;
    harness_.client().engine().step(Harness::kFrame);
    const bool drawing = director().needsDrawing();
    if (drawing && lasting_) {
        // As a window draws: into the picture that it keeps, where the frame changed, and then onto the window.
        display_->kept->draw(director(), Viewport(screenSize(), screenSize()));
        display_->kept->show();
    } else if (drawing) {
        SDL_SetRenderTarget(display_->renderer.get(), display_->picture.get());
        // Checked, the whole drawing is by the kept picture's own canvas, as a window's would be: a picture on a
        // page lies where the drawing in part finds it, and a filtered sample is the same to the last bit.
        SdlCanvas& canvas = checking_ ? display_->kept->canvas() : *display_->canvas;
        canvas.beginFrame(Viewport(screenSize(), screenSize()));
        director().draw(canvas);
        canvas.endFrame();
    }
    const double spent = threadMilliseconds() - start;
    const double inDriver = driverMs - driverAtStart;
    lastFrameWithDriverMs_ = spent;
    if (drawing) {
        if (checking_) checkFrame();
        SDL_SetRenderTarget(display_->renderer.get(), nullptr);
        SDL_RenderPresent(display_->renderer.get());
        display_->finish();
    }
    harness_.settle();
    harness_.console().throwFaults();
    return spent - inDriver;
}

void Tour::checkFrame() {
    SDL_Renderer& renderer = *display_->renderer;
    const Size size = screenSize();
    // A frame that it finds the same as the last must be so too.
    display_->kept->draw(director(), Viewport(size, size));
    const Image kept = readPixels(renderer, display_->kept->texture(), size);
    const Image whole = readPixels(renderer, display_->picture.get(), size);
    ++check_.frames;
    if (kept.pixels == whole.pixels) return;
    ++check_.differing;
    if (!check_.firstDifference.empty()) return;
    size_t pixels = 0;
    for (size_t i = 0; i < kept.pixels.size(); ++i) pixels += kept.pixels[i] != whole.pixels[i];
    check_.firstDifference = fmt::format("{}, frame {}: {} pixels", screenName_, check_.frames, pixels);
}

Rest Tour::rest(double settle, double seconds, double longestSettle) {
    auto& engine = dynamic_cast<OffscreenEngine&>(harness_.client().engine());
    engine.showFrames();
    int steps = 0;
    Rest rest;
    // The local server's work, and the bench's own, are not the client's.
    double harnessMs = 0;
    int ambientSteps = 0;
    // The time that followed a step which left the pace at every frame, and all the time stepped.
    double everyFrameSeconds = 0, steppedSeconds = 0;
    std::optional<Pace> pace = director().pace();
    const auto follow = [&](double time) {
        const double start = threadMilliseconds();
        harness_.clock().advance(time);
        harness_.settle();
        harness_.console().throwFaults();
        ++steps;
        steppedSeconds += time;
        if (pace == Pace::EveryFrame) everyFrameSeconds += time;
        pace = director().pace();
        // A twinkle that sleeps until the turn of its frame leaves no pace between turns, but it is an ambient loop.
        ambientSteps += pace == Pace::Ambient || Stage::current().runsAmbientLoops();
        harnessMs += threadMilliseconds() - start;
    };
    // A moment's work, such as a timer's call, does not make a screen one that moves at every frame, even on a screen
    // that wakes so rarely that such moments are many of its steps; running at every frame for more than a tenth of
    // the time does.
    const auto runsAtEveryFrame = [&] { return everyFrameSeconds * 10 > steppedSeconds; };
    const auto startCounting = [&] {
        steps = ambientSteps = 0;
        everyFrameSeconds = steppedSeconds = 0;
    };
    // What still plays out at every frame at the end of the settling (an opening, a count) is let end first, up to a
    // cap: the settling goes on while its last half second ran at every frame.
    rest.settled = std::max(settle - kSettleStep, 0.0);
    engine.run(rest.settled, follow);
    do {
        startCounting();
        engine.run(kSettleStep, follow);
        rest.settled += kSettleStep;
    } while (runsAtEveryFrame() && rest.settled < longestSettle);
    rest.settleCapped = runsAtEveryFrame();
    const uint64_t drawn = engine.framesShown();
    const double pictures = engine.picturesShown();
    const uint64_t batches = engine.batchesShown();
    startCounting();
    harnessMs = 0;
    const double main = threadMilliseconds(), process = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double start = monotonicSeconds();
    engine.run(seconds, follow);
    rest.seconds = monotonicSeconds() - start;
    rest.mainShare = (threadMilliseconds() - main - harnessMs) / 1e3 / rest.seconds;
    rest.processShare = (cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - process - harnessMs) / 1e3 / rest.seconds;
    rest.harnessShare = harnessMs / 1e3 / rest.seconds;
    rest.framesDrawn = static_cast<double>(engine.framesShown() - drawn) / rest.seconds;
    rest.steps = steps / rest.seconds;
    rest.everyFrame = runsAtEveryFrame();
    rest.ambient = !rest.everyFrame && ambientSteps > 0;
    for (const auto& [node, pace] : Stage::current().busyNodes()) {
        std::string path;
        for (const Node* step = node; step; step = step->parent()) {
            const std::string& name = step->name().empty() ? "?" : step->name();
            path = path.empty() ? name : fmt::format("{}/{}", name, path);
        }
        rest.busy.push_back(fmt::format("{}({}){}", path, typeid(*node).name(), pace == Pace::EveryFrame ? "*" : ""));
    }
    const auto framesDrawn = static_cast<double>(engine.framesShown() - drawn);
    rest.shareDrawn = framesDrawn > 0 ? (engine.picturesShown() - pictures) / framesDrawn : 0;
    rest.batchesDrawn = framesDrawn > 0 ? static_cast<double>(engine.batchesShown() - batches) / framesDrawn : 0;
    return rest;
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
    ++visits_;
    screenName_ = screen.name;
    Visit visit{.name = screen.name};
    // Cold caches, for the time and the memory that the opening takes, unless the canvas lasts as a window's does.
    if (!lasting_) {
        purgeCaches();
        display_->renew();
    }

    const playtest::Target shown(screen.shown);
    const std::optional<Vec2> aim =
        screen.tap.empty() ? std::nullopt : std::optional(harness_.aimAt(playtest::Target(screen.tap)));
    const uint64_t drawn = director().drawCount();
    const double start = threadMilliseconds(), driverAtStart = driverMs;
    if (aim) {
        director().touch(TouchPhase::Began, *aim);
        director().touch(TouchPhase::Ended, *aim);
    } else if (screen.open) {
        screen.open(harness_);
    }
    visit.openMs = threadMilliseconds() - start - (driverMs - driverAtStart);
    visit.openWithDriverMs = threadMilliseconds() - start;
    const bool comesByItself = !aim && !screen.open;
    bool made = !comesByItself;
    for (int left = static_cast<int>(Harness::kPatience / Harness::kFrame);; --left) {
        if (left == 0) throw playtest::Failure("{} did not open", screen.name);
        const double ms = frame();
        if (!made) {
            // The frames before the one that makes it belong to what came before.
            if (!harness_.find(shown)) continue;
            made = true;
            visit.openMs = visit.openWithDriverMs = 0;
        }
        visit.openMs += ms;
        visit.openWithDriverMs += lastFrameWithDriverMs_;
        if (director().drawCount() > drawn && !director().isInTransition() && harness_.find(shown)) break;
    }
    const uint64_t drawnWhenOpen = director().drawCount();
    for (int i = 0; i < frames; ++i) {
        visit.frameMs.push_back(frame());
        visit.frameWithDriverMs.push_back(lastFrameWithDriverMs_);
    }
    visit.framesDrawn = static_cast<int>(director().drawCount() - drawnWhenOpen);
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
