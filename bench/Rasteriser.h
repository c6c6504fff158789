/*
 * Gives the benches an SDL renderer on the offscreen driver whose draw calls queue up while the
 * clock runs, to be flushed by `finishFrame`.
 */
#pragma once

#include <benchmark/benchmark.h>

#include "engine/host/sdl/SdlCanvas.h"

namespace engine {

/// A renderer without a display, which rasterises only while the clock is stopped.
class Rasteriser {
public:
    static Rasteriser open() {
        // Both hints must be set before the return below, which builds the members and so starts
        // video and creates the renderer.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_OVERRIDE);
        return {};
    }

    SDL_Renderer& renderer() const { return *renderer_; }
    void finishFrame(benchmark::State& state) const {
        state.PauseTiming();
        SDL_RenderPresent(renderer_.get());
        state.ResumeTiming();
    }

private:
    SdlSubsystem video_{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window_{require(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN))};
    SdlPointer<SDL_Renderer> renderer_{require(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED))};
};

}  // namespace engine
