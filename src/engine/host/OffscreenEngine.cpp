/*
 * Runs an engine without a visible display by giving it a host of its own, to which the engine's
 * public methods pass straight on. The host has two separate drawing setups, each started on first
 * use: one renders a frame into a texture and reads it back as an image, the other presents
 * changed frames into a hidden window. Time comes from the steady clock until a manual clock is
 * given; from then on, waiting moves that clock instead of sleeping.
 */
#include "engine/host/OffscreenEngine.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/host/sdl/KeptPicture.h"
#include "engine/host/sdl/SdlCanvas.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

/// What drawing takes. Starting it is slow, so it waits for the first screenshot.
struct Darkroom {
    // The window can be a single pixel because drawing goes to the texture, which has the full
    // picture size and becomes the render target here, ahead of the first capture.
    Darkroom(int width, int height)
        : window(require(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN))),
          renderer(require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))),
          target(createTarget(*renderer, width, height)) {
        SDL_SetRenderTarget(renderer.get(), target.get());
    }

    // Members are built in this order and destroyed in reverse: the window needs the video
    // subsystem, the renderer its window, and the canvas, built on the renderer, goes first.
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SdlPointer<SDL_Texture> target;
    SdlCanvas canvas{*renderer};
};

/// A window that nobody sees, presented as a real one is.
struct Showroom {
    Showroom(int width, int height)
        : window(require(KeptPicture::createWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN))),
          renderer(require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))) {}

    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    // Declared last so that it is destroyed before the renderer it is built on.
    KeptPicture picture{*renderer};
};

class OffscreenHost final : public Host {
public:
    explicit OffscreenHost(Size pixels) : pixels_(pixels) {}

    Size screenSize() const override { return screenFor(pixels_); }
    float pixelScale() const override { return Viewport(screenSize(), pixels_).scale(); }
    std::unique_ptr<Audio> openAudio() override { return std::make_unique<SilentAudio>(); }
    void deliverInput(Director&) override {}
    void present(Director& director) override {
        if (!director.needsDrawing()) return;
        // On its own clock, the frames are drawn and nothing is shown.
        if (!showroom_) {
            if (ownClock_) director.draw(blind_);
            return;
        }
        if (!showroom_->picture.draw(director, Viewport(screenSize(), pixels_))) return;
        showroom_->picture.show();
        SDL_RenderPresent(showroom_->renderer.get());
    }

    double frameTime() const override {
        return ownClock_ ? time_ : std::chrono::duration<double>(Steady::now().time_since_epoch()).count();
    }
    /// No input comes but the director's own, which the caller gives between runs.
    void waitUntil(double time, bool) override {
        // Counts calls, including one for a moment already past, which moves nothing.
        ++wakes_;
        if (!ownClock_)
            return std::this_thread::sleep_until(
                Steady::time_point(std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(time))));
        // The clock gets only the difference and never goes back: at 2.0, waiting until 2.5
        // advances it by 0.5, and a later wait until 2.25 does nothing.
        if (time <= time_) return;
        ownClock_->advance(time - time_);
        time_ = time;
    }
    bool hasInputWaiting() const override { return false; }
    void keepTimeBy(ManualClock& clock) {
        // From here frameTime counts from 0, whatever the clock itself reads.
        ownClock_ = &clock;
        time_ = 0;
    }
    uint64_t wakes() const { return wakes_; }

    void showFrames() {
        if (showroom_) return;
        // The hints must be set before emplace, which starts SDL's video: that is when SDL picks
        // its driver and installs signal handlers. The override priority wins over a driver named
        // in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        showroom_.emplace(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
    }
    uint64_t framesShown() const { return showroom_ ? showroom_->picture.framesDrawn() : 0; }
    double picturesShown() const { return showroom_ ? showroom_->picture.outputsDrawn() : 0; }
    uint64_t batchesShown() const { return showroom_ ? showroom_->picture.canvas().batchCount() : 0; }

    Image capture(Director& director) {
        Image image(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
        if (!darkroom_) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            darkroom_.emplace(image.width, image.height);
        }
        darkroom_->canvas.setBands(director.bands());
        darkroom_->canvas.beginFrame(Viewport(screenSize(), pixels_));
        director.draw(darkroom_->canvas);
        darkroom_->canvas.endFrame();
        // SDL reads from the current render target, here the texture; the null rectangle means all
        // of it, which is the size of the image.
        SDL_RenderReadPixels(darkroom_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.bytesPerRow());
        return image;
    }

private:
    Size pixels_;
    std::optional<Darkroom> darkroom_;
    std::optional<Showroom> showroom_;
    ManualClock* ownClock_ = nullptr;
    /// On its own clock, the seconds it has waited.
    double time_ = 0;
    uint64_t wakes_ = 0;
    BlindCanvas blind_;
};

}  // namespace

// The host made here is always an OffscreenHost, which is why the methods below can cast host()
// without a check.
OffscreenEngine::OffscreenEngine(const EngineOptions& options, Size displayPixels)
    : Engine(options, std::make_unique<OffscreenHost>(displayPixels)) {}

Image OffscreenEngine::screenshot() {
    return static_cast<OffscreenHost&>(host()).capture(director());
}

void OffscreenEngine::showFrames() {
    static_cast<OffscreenHost&>(host()).showFrames();
}

uint64_t OffscreenEngine::framesShown() const {
    return static_cast<const OffscreenHost&>(host()).framesShown();
}

void OffscreenEngine::keepTimeBy(ManualClock& clock) {
    static_cast<OffscreenHost&>(host()).keepTimeBy(clock);
}

uint64_t OffscreenEngine::wakes() const {
    return static_cast<const OffscreenHost&>(host()).wakes();
}

double OffscreenEngine::picturesShown() const {
    return static_cast<const OffscreenHost&>(host()).picturesShown();
}

uint64_t OffscreenEngine::batchesShown() const {
    return static_cast<const OffscreenHost&>(host()).batchesShown();
}

SilentAudio& OffscreenEngine::silentAudio() const {
    // Relies on openAudio above, which makes nothing but a SilentAudio.
    return static_cast<SilentAudio&>(audio());
}

}  // namespace engine
