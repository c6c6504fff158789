#include "engine/host/OffscreenEngine.h"

#include <cmath>
#include <thread>

#include "engine/host/sdl/KeptPicture.h"
#include "engine/host/sdl/SdlCanvas.h"

namespace engine {
namespace {

/// What drawing takes. Starting it is slow, so it waits for the first screenshot.
struct Darkroom {
    Darkroom(int width, int height)
        : window(require(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN))),
          renderer(require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))),
          target(createTarget(*renderer, width, height)) {
        SDL_SetRenderTarget(renderer.get(), target.get());
    }

    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SdlPointer<SDL_Texture> target;
    SdlCanvas canvas{*renderer};
};

/// A window that nobody sees, presented as a real one is.
struct Showroom {
    Showroom(int width, int height)
        : window(require(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN))),
          renderer(require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))) {}

    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    KeptPicture picture{*renderer};
};

class OffscreenHost final : public Host {
public:
    explicit OffscreenHost(Size pixels) : pixels_(pixels) {}

    Size screenSize() const override {
        return {kDesignWidth, std::round(kDesignWidth * pixels_.height / pixels_.width)};
    }
    float pixelScale() const override { return Viewport(screenSize(), pixels_).scale(); }
    std::unique_ptr<Audio> openAudio() override { return std::make_unique<SilentAudio>(); }
    void deliverInput(Director&) override {}
    void present(Director& director) override {
        if (!showroom_ || !director.needsDrawing()) return;
        if (!showroom_->picture.draw(director, Viewport(screenSize(), pixels_))) return;
        showroom_->picture.show();
        SDL_RenderPresent(showroom_->renderer.get());
    }

    void showFrames() {
        if (showroom_) return;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        showroom_.emplace(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
    }
    uint64_t framesShown() const { return showroom_ ? showroom_->picture.framesDrawn() : 0; }
    double picturesShown() const { return showroom_ ? showroom_->picture.outputsDrawn() : 0; }
    void waitForInput(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

    Image capture(Director& director) {
        Image image(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
        if (!darkroom_) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            darkroom_.emplace(image.width, image.height);
        }
        darkroom_->canvas.beginFrame(Viewport(screenSize(), pixels_));
        director.draw(darkroom_->canvas);
        darkroom_->canvas.endFrame();
        SDL_RenderReadPixels(darkroom_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.bytesPerRow());
        return image;
    }

private:
    Size pixels_;
    std::optional<Darkroom> darkroom_;
    std::optional<Showroom> showroom_;
};

}  // namespace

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

double OffscreenEngine::picturesShown() const {
    return static_cast<const OffscreenHost&>(host()).picturesShown();
}

SilentAudio& OffscreenEngine::silentAudio() const {
    return static_cast<SilentAudio&>(audio());
}

}  // namespace engine
