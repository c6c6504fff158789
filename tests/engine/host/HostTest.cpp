/*
 * Runs whole engines against three kinds of host: one that draws offscreen, a real SDL window on
 * SDL's "offscreen" video driver, and a fake whose clock jumps ahead instead of sleeping. Tests
 * with a running loop queue SDL events or set timers first, then call run(), which handles them
 * until something ends it, and only then check what was counted. The scene, timers, settings and
 * sound are reached through free functions such as director(), so the engine has to be built
 * before these are used.
 */
#include <SDL2/SDL.h>

#include <chrono>

#include "engine/host/SilentAudio.h"
#include "engine/host/Viewport.h"
#include "engine/host/WindowHost.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HostTest : public testing::Test {
protected:
    // The step of zero seconds lets the replacement take effect without moving time on, so that
    // runningScene() is already the new scene.
    static Scene& startScene(Engine& engine) {
        director().replaceScene(std::make_unique<Scene>());
        engine.step(0);
        return *director().runningScene();
    }
    // The hints come before the window, since SDL reads them as it starts its drivers; override
    // priority lets them win over environment variables.
    static std::unique_ptr<Host> openUnseenWindow(const char* audioDriver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audioDriver, SDL_HINT_OVERRIDE);
        return openWindow("test", Size{320, 480});
    }
    // SDL copies the event into its queue, so the parameter may die on return.
    static void post(SDL_Event event) { SDL_PushEvent(&event); }

    LogCatcher log;
    TempFolder folder;
    // Must stay below the folder: members are initialised in order of declaration, and this one
    // reads its path.
    EngineOptions options{.writableFolder = folder.path()};
};

TEST_F(HostTest, AnEngineCanFollowAnother) {
    // Each pass ends its engine before the next begins. Both share one writable folder, so the
    // count goes from 0 to 1 to 2, and the third engine reads back what the others stored.
    for (const Color color : {Color::hex(0xff0000), Color::hex(0x0000ff)}) {
        OffscreenEngine engine(options, {320, 693});
        startScene(engine).add<ColorLayer>(color);
        EXPECT_EQ(screenSize(), Size(640, 1386));
        EXPECT_EQ(engine.screenshot().at(319, 692), color);
        settings().setInteger("runs", settings().getInteger("runs") + 1);
    }
    const OffscreenEngine engine(options);
    EXPECT_EQ(settings().getInteger("runs"), 2);
}

TEST_F(HostTest, AResizedWindowKeepsTheMouseOnThePicture) {
    Engine engine(options, openUnseenWindow("dummy"));
    std::vector<Vec2> presses;
    int backs = 0;
    startScene(engine).onBackKey([&] { ++backs; }).onPress([&](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) presses.push_back(touch.position);
    });
    SDL_Window* window = nullptr;
    // The host keeps its window to itself, so it is looked up by id, counting from 1. The search
    // ends only if a window is open.
    for (Uint32 id = 1; !window; ++id) window = SDL_GetWindowFromID(id);
    SDL_SetWindowSize(window, 520, 480);

    // The picture is still 320 wide, between bars of 100.
    for (const int x : {50, 110})
        post({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = 470}});
    post({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    // Queued last, so that the presses and the key are handled before the loop ends.
    post({.type = SDL_QUIT});
    engine.run();
    // The press at 50 falls in the left bar and is dropped. The one at 110 is 10 pixels into the
    // picture and, at y 470 of 480, 10 above its bottom: at two points a pixel, (20, 20).
    EXPECT_THAT(presses, ElementsAre(Vec2(20, 20)));
    EXPECT_EQ(backs, 1);
}

// A display lower than the shortest screen shows the 960-point one whole, in the middle, between bands: the same in a
// window as in the engine without one, whose pictures are taken for what a player sees.
TEST_F(HostTest, ADisplayOfAnotherShapeShowsTheShortestScreenBetweenBandsInEveryHost) {
    constexpr Size kDisplay{480, 640};
    const Color ink = Color::hex(0x1d1626);
    const Color lacquer = Color::hex(0x3a2440);
    const Viewport viewport(screenFor(kDisplay), kDisplay);
    ASSERT_EQ(viewport.scene(), Size(640, 960));
    // 960 points in 640 pixels make 2/3 of a pixel a point, so the scene is about 426.7 pixels
    // wide. Half of the 53.3 left over is 26.7, and the scene starts on the whole column 27.
    ASSERT_EQ(viewport.sceneArea().origin.x, 27);
    {
        OffscreenEngine engine(options, kDisplay);
        EXPECT_EQ(screenSize(), viewport.scene());
        director().setBands(ink);
        startScene(engine).add<ColorLayer>(lacquer);
        const Image shot = engine.screenshot();
        // Column 453, where the scene's right edge falls, is in neither list.
        for (const int x : {0, 26, 454, 479}) EXPECT_EQ(shot.at(x, 320), ink) << x;
        for (const int x : {27, 240, 452}) EXPECT_EQ(shot.at(x, 320), lacquer) << x;
    }

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Engine engine(options, openWindow("test", kDisplay));
    EXPECT_EQ(screenSize(), viewport.scene());
    std::vector<Vec2> presses;
    Scene& scene = startScene(engine);
    scene.onPress([&](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) presses.push_back(touch.position);
    });
    // A wheel's taker that reaches past the scene's left edge, into the band.
    struct Wheeled final : Node {
        bool onWheel(Vec2) override { return ++turns, true; }
        int turns = 0;
    };
    auto& wheeled = scene.add<Wheeled>();
    // Centred on the left edge, it spans x from -100 to 100 and y from 500 to 700, so a wheel
    // turned in the left band is within its bounds too.
    wheeled.setSize({200, 200}).setAnchor({0.5f, 0.5f}).setPosition({0, 600}).setTouchEnabled(true);
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window; ++id) window = SDL_GetWindowFromID(id);
    SDL_SetWindowSize(window, 480, 640);
    // In a band, on the scene's first column and 60 points in, and in the other band.
    for (const int x : {10, 27, 67, 470}) {
        post({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = 440}});
        post({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1, .mouseX = x, .mouseY = 240}});
    }
    post({.type = SDL_QUIT});
    engine.run();
    // A pixel is 1.5 points: column 67 is 40 pixels in, so 60 points, and y 440 is 200 pixels up,
    // so 300. The wheel's y of 240 is 600 points up, level with the node's middle, yet only the
    // two turns on the scene count, not the one at column 10.
    EXPECT_THAT(presses, ElementsAre(Vec2(0, 300), Vec2(60, 300)));
    EXPECT_EQ(wheeled.turns, 2);
}

TEST_F(HostTest, AnIdleWindowSleepsUntilItsTimerAndDrawsNoMore) {
    Engine engine(options, openUnseenWindow("dummy"));
    startScene(engine).add<Node>();
    const Subscription end = scheduler().after(0.5, [] { director().quit(); });
    const auto start = std::chrono::steady_clock::now();
    engine.run();
    // Ten milliseconds less than the timer's half second, as slack between the clocks.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(490));
    EXPECT_EQ(director().drawCount(), 1);
}

TEST_F(HostTest, ALostPictureIsDrawnWholeAgainThoughNothingChanged) {
    for (const Uint32 loss : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        Engine engine(options, openUnseenWindow("dummy"));
        startScene(engine).add<ColorLayer>(Color::hex(0x3a2440));
        const Subscription lose = scheduler().after(0.2, [loss] { post({.type = loss}); });
        const Subscription end = scheduler().after(0.4, [] { director().quit(); });
        engine.run();
        // The first frame and one more for the loss; the scene itself never changes, and the 0.2
        // seconds before quitting leave time for a surplus draw to show.
        EXPECT_EQ(director().drawCount(), 2);
    }
}

TEST_F(HostTest, WhatATimerStartsAfterASleepDoesNotCountTheTimeSlept) {
    Engine engine(options, openUnseenWindow("dummy"));
    Node& node = startScene(engine).add<Node>();
    node.every(60, [] {});
    double firstFrame = 0;
    const Subscription start = scheduler().after(0.6, [&] {
        node.everyFrame([&](double seconds) {
            firstFrame = std::max(firstFrame, seconds);
            director().quit();
        });
    });
    engine.run();
    // Had the sleep been counted, the first frame would have lasted about 0.6 seconds.
    EXPECT_LT(firstFrame, 0.25);
}

/// A host on a clock of its own, with input that comes as the loop wakes at a time it planned.
class InputAtTheWake final : public Host {
public:
    InputAtTheWake(double comesAt, std::function<void()> input) : comesAt_(comesAt), input_(std::move(input)) {}

    Size screenSize() const override { return {640, 960}; }
    float pixelScale() const override { return 1; }
    std::unique_ptr<Audio> openAudio() override { return std::make_unique<SilentAudio>(); }
    void deliverInput(Director&) override {
        // The exchange empties the input before it is called, so it runs once and no longer counts
        // as waiting.
        if (hasInputWaiting()) std::exchange(input_, {})();
    }
    void present(Director&) override {}
    double frameTime() const override { return time_; }
    // Jumps straight to the time asked for, and never back.
    void waitUntil(double time, bool) override { time_ = std::max(time_, time); }
    bool hasInputWaiting() const override { return input_ && time_ >= comesAt_; }

private:
    double time_ = 0;
    double comesAt_;
    std::function<void()> input_;
};

TEST_F(HostTest, WhatInputAtAPlannedWakeStartsDoesNotCountTheTimeSlept) {
    double pressedAt = 0, firedAt = 0;
    const InputAtTheWake* host = nullptr;
    auto ownHost = std::make_unique<InputAtTheWake>(3, [&] {
        pressedAt = host->frameTime();
        director().runningScene()->after(0.5, [&] { firedAt = host->frameTime(); });
    });
    // The input needs the host it is handed to, so the pointer is filled in afterwards, before
    // ownership moves to the engine; the host's address stays the same.
    host = ownHost.get();
    Engine engine(options, std::move(ownHost));
    // Its only use is to make the loop plan a wake at 3, just when the input comes.
    startScene(engine).every(3, [] {});
    engine.run(4, {});
    EXPECT_EQ(pressedAt, 3);
    // Due half a second after the press, give or take a frame of 1/60. With the sleep counted, it
    // would have fired at about 3.
    EXPECT_NEAR(firedAt, 3.5, 1.0 / 60 + 1e-9);
}

TEST_F(HostTest, SoundWorksAlikeWithAndWithoutADevice) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at the first of which a plain C string would end.
    folder.write("upd/beep.wav",
                 "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\0\1\0\1"sv);
    // A std::string, so that the comparison with "none" below is of text and not of pointers.
    for (const std::string driver : {"dummy", "none"}) {
        const Engine engine(options, openUnseenWindow(driver.c_str()));
        EXPECT_EQ(dynamic_cast<SilentAudio*>(&audio()) != nullptr, driver == "none");
        audio().playMusic("beep.wav", true);
        const auto first = audio().playEffect("beep.wav");
        EXPECT_NE(audio().playEffect("beep.wav"), first);
        audio().stopEffect(first);
        audio().setMusicVolume(1.5);
        EXPECT_EQ(audio().musicVolume(), 1);
        audio().playEffect("absent.mp3");
        // Exactly one fault in each pass, though the log outlives both: the faults of the first
        // must be gone by the second.
        EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("absent.mp3")));
    }
}

}  // namespace
}  // namespace engine
