// What a frame of 1,000 moving sprites costs up to the rasteriser, beside a bare loop that hands SDL the same quads.

#include <benchmark/benchmark.h>

#include "Rasteriser.h"
#include "engine/host/OffscreenEngine.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr int kSprites = 1000;
constexpr int kSide = 8;
constexpr Size kScreen{640, 1136};
constexpr double kFrame = 1.0 / 60;
constexpr Vec2 kStride{60, 40};

// Lays the sprites out in 25 columns, 20 apart, and rows 25 apart. Sprite 26 is in column 1 of row
// 1, at (40, 45); the last, 999, is at (500, 995), so even the full stride to (560, 1035) keeps it
// on the screen.
Vec2 startOf(int sprite) {
    return Vec2(20 + sprite % 25 * 20, 20 + sprite / 25 * 25);
}

void MovingSprites_Engine(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "peach-banner-sprite-bench";
    std::filesystem::create_directories(folder);
    // The sprites name their picture by file, so it has to be in the package folder before the
    // first of them is made.
    Image(kSide, kSide, Color::white()).savePng(folder / "dot.png");
    OffscreenEngine engine({.packageFolder = folder, .writableFolder = folder}, kScreen);

    auto scene = std::make_unique<Scene>();
    const Action toAndFro = act::forever(act::sequence({act::moveBy(1, kStride), act::moveBy(1, -kStride)}));
    for (int i = 0; i < kSprites; ++i) scene->add<Sprite>("dot.png").setPosition(startOf(i)).runAction(toAndFro);
    director().replaceScene(std::move(scene));

    const auto rasteriser = Rasteriser::open();
    SdlCanvas canvas(rasteriser.renderer());
    for (auto _ : state) {
        engine.step(kFrame);
        canvas.beginFrame(Viewport(kScreen, kScreen));
        director().draw(canvas);
        canvas.endFrame();
        rasteriser.finishFrame(state);
    }
    std::filesystem::remove_all(folder);
}

void MovingSprites_Floor(benchmark::State& state) {
    const auto rasteriser = Rasteriser::open();
    const auto texture = upload(rasteriser.renderer(), Image(kSide, kSide, Color::white()));
    std::vector<SDL_Vertex> vertices(4 * kSprites);
    std::vector<int> indices;
    for (int i = 0; i < kSprites; ++i) {
        // Two triangles share the corners 0 and 2 of each quad: sprite 2 gets 8, 9, 10 and 8, 10,
        // 11.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * i + corner);
    }

    double time = 0;
    for (auto _ : state) {
        time += kFrame;
        // The remainder lies between -1 and 1, so its absolute value rises for one second and
        // falls for the next, as the engine's pair of moves does. At 0.5 s and at 1.5 s it is 0.5,
        // an offset of (30, 20).
        const Vec2 offset = kStride * static_cast<float>(std::abs(std::remainder(time, 2)));
        auto vertex = vertices.begin();
        for (int i = 0; i < kSprites; ++i) {
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                const Vec2 at = startOf(i) + offset + corner * kSide;
                *vertex++ = {{at.x, at.y}, {255, 255, 255, 255}, {corner.x, corner.y}};
            }
        }
        SDL_RenderClear(&rasteriser.renderer());
        // One call carries all the quads, and the indices stay the same from frame to frame; only
        // the vertices are written anew.
        SDL_RenderGeometry(&rasteriser.renderer(), texture.get(), vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        rasteriser.finishFrame(state);
    }
}

BENCHMARK(MovingSprites_Engine)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(MovingSprites_Floor)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace engine
