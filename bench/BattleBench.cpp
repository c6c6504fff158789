// The client's own work in each frame of a six-against-six replay, up to the rasteriser. The budget is 2 ms at the
// 99th percentile. The worst frame is the first, in which this canvas decodes all the pictures.

#include <benchmark/benchmark.h>

#include <ctime>

#include "Rasteriser.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "devserver/features/campaign/Campaign.h"
#include "devserver/state/campaign.pb.h"
#include "playtest/Harness.h"
#include "playtest/Script.h"

namespace engine {
namespace {

// The account's run and the view pushed in `startReplay` both take these two numbers, so both must
// stand for the same fight.
constexpr int kSection = 34;
constexpr int kNodeOfSix = 903401;

// Counts the processor time of the calling thread alone, so sleeping and the work of other threads
// stay out of a frame's figure.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

void play(playtest::Harness& harness, std::string_view script) {
    if (const auto report = playtest::runScript(harness, "bench", script)) throw std::runtime_error(*report);
}

void startReplay(playtest::Harness& harness) {
    play(harness, "login veteran");
    harness.changeAccount([](devserver::Player& player) {
        devserver::beginRun(player, kSection, 0);
        auto& run = player.state<devserver::state::Run>();
        run.set_node(kNodeOfSix);
        run.mutable_fight()->set_scouted(true);
    });
    game::app().pushAttackView(kSection, kNodeOfSix, 1, 1, false);
    play(harness, "tap Button_1\nsee RoleBg12/RoleIcon");
}

void BattleReplay(benchmark::State& state) {
    playtest::Harness harness;
    startReplay(harness);
    const auto rasteriser = Rasteriser::open();
    SdlCanvas canvas(rasteriser.renderer());
    const playtest::Target chaseOffer("ContinueBtn"), grade("Panel_Center");

    std::vector<double> frames;
    for (auto _ : state) {
        // Whichever of the two targets appears first ends the replay, and with it the count of
        // frames.
        while (!harness.find(chaseOffer) && !harness.find(grade)) {
            const double start = threadMilliseconds();
            harness.step();
            canvas.beginFrame(Viewport(screenSize(), screenSize()));
            director().draw(canvas);
            canvas.endFrame();
            frames.push_back(threadMilliseconds() - start);
            // Presenting comes after the frame's time is taken, so it enters none of the figures
            // below.
            rasteriser.finishFrame(state);
        }
    }
    std::ranges::sort(frames);
    state.counters["frames"] = frames.size();
    state.counters["median_ms"] = frames[frames.size() / 2];
    // The index rounds down: of 250 frames it is 247, which leaves two slower ones above it. With
    // 100 frames or fewer it is the last index, so this figure equals the worst.
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
}
// One iteration plays the whole replay. A second would find the ending already on the screen and
// add no frames.
BENCHMARK(BattleReplay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace engine
