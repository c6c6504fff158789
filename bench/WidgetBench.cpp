#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/host/OffscreenEngine.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr Size kRow{640, 120};
constexpr int kTilesInRow = 6;
constexpr int kShortTable = 20;
constexpr double kPointsPerFrame = 40;

/// One frame of scrolling back and forth in the middle of a table, by the same way whatever its length.
/// The table of 20 rows is the floor for the one of 10,000, which may cost 1.2 times as much.
void scrollTable(benchmark::State& state) {
    OffscreenEngine engine({.writableFolder = std::filesystem::temp_directory_path() / "peach-banner-bench"});
    director().replaceScene(std::make_unique<Scene>());
    engine.step(0);
    TableView& table = director().runningScene()->add<TableView>(screenSize(), kRow);
    table.onFillCell([](Node& cell, int) {
        for (int tile = 0; tile < kTilesInRow; ++tile) cell.add<ColorLayer>(Color::white(), Size(100, 100));
    });
    table.reloadData(static_cast<int>(state.range(0)));

    const double way = kShortTable * kRow.height - table.size().height;
    const double start = (table.maxOffset() - way) / 2;
    double travelled = 0;
    for (auto _ : state) {
        travelled = std::fmod(travelled + kPointsPerFrame, 2 * way);
        table.scrollTo(start + std::abs(travelled - way));
        engine.step(kFrame);
    }
}
BENCHMARK(scrollTable)->Arg(kShortTable)->Arg(10'000);

}  // namespace
}  // namespace engine
