/*
 * Runs the game in a desktop window through SDL: it turns window events into input for the
 * director and puts the director's drawing on the screen. The starting size fixes the scene's
 * shape for good; resizing the window later only changes the viewport that maps this scene to it.
 * Input and drawing share one flag, set by window events and device losses and used up by the next
 * drawing, which then repaints everything. Frames with nothing new are skipped.
 */
#include "engine/host/WindowHost.h"

#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/host/SilentAudio.h"
#include "engine/host/sdl/KeptPicture.h"
#include "engine/host/sdl/MixerAudio.h"
#include "engine/host/sdl/SdlInput.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

constexpr float kUsualScreen = 1136;
/// Of the display's usable height; the rest is for the title bar and some air.
constexpr float kDisplayShare = 0.92f;
constexpr int kSmallestSide = 240;

// A wanted size is only ever shrunk to the room, while the default shape also grows to fill it.
// With 1000 usable units the room is 920: the default is 640 x 960 scaled to about 613 x 920. With
// 1400 it is 1288, and 640 x 1136 grows to about 726 x 1288.
Size startingSize(std::optional<Size> wanted) {
    SDL_Rect usable{};
    const float room = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h * kDisplayShare : Host::kShortestHeight;
    // A low display gets the short shape, which keeps the texts larger.
    const Size shape =
        wanted.value_or(Size(Host::kDesignWidth, room < kUsualScreen ? Host::kShortestHeight : kUsualScreen));
    const float scale = wanted ? std::min(room / shape.height, 1.0f) : room / shape.height;
    return {shape.width * scale, shape.height * scale};
}

/// SDL falls back on a driver that shows nothing, with which the game would run unseen for ever.
void requireDisplay() {
    // Video must be initialised by now: SDL gives a null name otherwise, from which no string_view
    // may be made. A driver chosen through the hint is accepted, even one that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display to open a window on; check DISPLAY or WAYLAND_DISPLAY");
    }
}

class WindowHost final : public Host {
public:
    WindowHost(const std::string& title, std::optional<Size> wanted)
        : startingSize_(startingSize(wanted)),
          window_(require(KeptPicture::createWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                    static_cast<int>(std::lround(startingSize_.width)),
                                                    static_cast<int>(std::lround(startingSize_.height)),
                                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))),
          renderer_(
              require(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))) {
        SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    }

    Size screenSize() const override { return screenFor(startingSize_); }
    float pixelScale() const override { return Viewport(screenSize(), outputSize()).scale(); }

    std::unique_ptr<Audio> openAudio() override {
        try {
            return std::make_unique<MixerAudio>();
        } catch (const std::runtime_error& error) {
            logLine("playing without sound: {}", error.what());
            return std::make_unique<SilentAudio>();
        }
    }

    void deliverInput(Director& director) override {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        // SDL reports the mouse in window units, not pixels, so this viewport differs from the one
        // used for drawing. Where a unit is two pixels, its scale is half of the other's.
        const Viewport viewport(screenSize(), Size(width, height));
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT) isStale_ = true;
            // A lost device or its targets lose the kept picture with them.
            if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
                picture_.lose(event.type);
                isStale_ = true;
            }
            input_.deliver(event, viewport, director);
            director.noteInput();
        }
        // Comes after the loop, so that it sees the focus that these events left behind.
        input_.followFocus(viewport, director.keyboard());
    }

    void present(Director& director) override {
        // Returns before the flag is taken, so a repaint asked for while the window is hidden is
        // still due when it shows again.
        if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
        const bool whole = std::exchange(isStale_, false);
        if (!whole && !director.needsDrawing()) return;
        if (!picture_.draw(director, Viewport(screenSize(), outputSize()), whole)) return;
        picture_.show();
        SDL_RenderPresent(renderer_.get());
    }

    // Seconds from the steady clock's arbitrary start: only differences between two readings mean
    // anything.
    double frameTime() const override {
        return std::chrono::duration<double>(Steady::now().time_since_epoch()).count();
    }
    void waitUntil(double time, bool untilInput) override {
        const double seconds = time - frameTime();
        if (seconds <= 0) return;
        if (!untilInput) return std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        // Rounded up, because a wait of 0.4 ms would otherwise become 0 and return at once. The
        // null pointer leaves the event in the queue for deliverInput.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
    }
    // Looks only at what is already queued; SDL_HasEvents does not gather new events from the
    // system.
    bool hasInputWaiting() const override { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE; }

private:
    /// In the display's pixels, which may be more than the window's size in the system's units.
    Size outputSize() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    // Members are built in this order and destroyed in reverse: the starting size needs video
    // running, the window needs the size, the renderer the window, and the picture the renderer.
    SdlSubsystem video_{SDL_INIT_VIDEO};
    Size startingSize_;
    SdlPointer<SDL_Window> window_;
    SdlPointer<SDL_Renderer> renderer_;
    KeptPicture picture_{*renderer_};
    SdlInput input_;
    /// The window itself needs painting, whatever the scene has done.
    bool isStale_ = true;
};

}  // namespace

std::unique_ptr<Host> openWindow(const std::string& title, std::optional<Size> size) {
    // The hints are set before video starts, as some are read only then. They show the system's
    // input method window, let long compositions through, pass on the click that focuses the
    // window, allow the screensaver and keep the X11 compositor running.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const SdlSubsystem video(SDL_INIT_VIDEO);
    requireDisplay();
    return std::make_unique<WindowHost>(title, size);
}

}  // namespace engine
