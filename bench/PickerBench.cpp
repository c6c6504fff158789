// The card picker with the largest bag that the server can send. It must open within 50 ms, and a frame of scrolling
// may cost at most 1.2 times what it costs with 20 cards.

#include <benchmark/benchmark.h>

#include "Rasteriser.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/picker/CardSelLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableView.h"
#include "playtest/Harness.h"
#include "playtest/Script.h"

namespace game {

using namespace engine;

namespace {

constexpr int kWholeBag = 0;
constexpr int kSmallBag = 20;

/// The hoarder's client, which draws up to the rasteriser.
class Hoarder {
public:
    explicit Hoarder(benchmark::State& state) : state_(state) {
        if (const auto report = playtest::runScript(harness_, "bench", "login hoarder")) {
            throw std::runtime_error(*report);
        }
        CardManager& cards = mainPlayer().getCardManager();
        while (state.range(0) != kWholeBag && cards.getMaxSlot() > state.range(0)) {
            cards.removeCard(cards.getPlayerCardList().back()->getWid());
        }
        state.counters["cards"] = cards.getMaxSlot();
    }

    static Node& openPicker() { return runningScene().addPopup<CardSelLayer>(30, 1, CardSelLayer::CallBack{}, 1); }

    void frame() {
        draw();
        rasteriser_.finishFrame(state_);
    }
    void drawUntimed() {
        draw();
        SDL_RenderPresent(&rasteriser_.renderer());
    }

private:
    void draw() {
        harness_.step();
        canvas_.beginFrame(Viewport(screenSize(), screenSize()));
        director().draw(canvas_);
        canvas_.endFrame();
    }

    benchmark::State& state_;
    playtest::Harness harness_;
    Rasteriser rasteriser_ = Rasteriser::open();
    SdlCanvas canvas_{rasteriser_.renderer()};
};

/// The first opening of a run, when none of its pictures or glyphs is loaded yet.
void PickerOpens(benchmark::State& state) {
    Hoarder hoarder(state);
    hoarder.drawUntimed();
    for (auto _ : state) {
        Hoarder::openPicker();
        hoarder.frame();
    }
}
BENCHMARK(PickerOpens)
    ->Arg(kWholeBag)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

/// Up and down over the stretch that the small bag has, so that both show as many tiles.
void PickerScrolls(benchmark::State& state) {
    constexpr int kStep = 30;
    constexpr int kStretch = 570;
    Hoarder hoarder(state);
    TableView& table = Hoarder::openPicker().get<TableView>("CardTable");
    hoarder.drawUntimed();
    int travelled = 0;
    for (auto _ : state) {
        travelled += kStep;
        table.scrollTo(std::abs(travelled % (2 * kStretch) - kStretch));
        hoarder.frame();
    }
}
BENCHMARK(PickerScrolls)->Arg(kSmallBag)->Arg(kWholeBag)->Unit(benchmark::kMillisecond)->Iterations(380);

}  // namespace
}  // namespace game
