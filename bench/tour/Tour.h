#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LiveCount.h"
#include "playtest/Harness.h"

namespace bench {

/// A screen that the tour opens, and how.
struct Screen {
    std::string name;
    /// Script lines that lead up to the screen and are not timed.
    std::string leadUp;
    /// The timed call into the application that opens it, when no touch does.
    std::function<void(playtest::Harness&)> open;
    /// A target that is on screen once it is open.
    std::string shown;
    /// The button whose touch opens it, once it has come to rest; the touch is timed.
    std::string tap;
    /// With neither `open` nor `tap`, the screen comes on by itself after the lead-up (as a battle's formation
    /// chooser does once the battle's lead-in has played): the timing begins with the frame that makes it.
};

/// Every scene, hub layer, view and dialog that the tour visits, in order. Each begins from the home screen.
std::vector<Screen> everyScreen();

/// A screen class of the game that `everyScreen()` does not open on its own, and why.
struct Unmeasured {
    std::string name;
    std::string reason;
};
std::vector<Unmeasured> unmeasuredScreens();

/// What one visit measured, in milliseconds of the client's own work, and of that with the graphics driver's.
struct Visit {
    std::string name;
    double openMs = 0;
    double openWithDriverMs = 0;
    std::vector<double> frameMs;
    std::vector<double> frameWithDriverMs;
    /// Of the frames after it opened.
    int framesDrawn = 0;
};

/// The client logged in as the veteran, on a virtual clock, drawing every frame that changes into a real GLES2
/// renderer without a display. Only the client's work is timed: the local server's and the rasteriser's are not.
class Tour {
public:
    explicit Tour(playtest::Options options = {});
    ~Tour();

    playtest::Harness& harness() { return harness_; }

    /// Back to a fresh home screen, with nothing in front of it.
    void goHome();
    /// Opens the screen from home with cold caches, then watches it for `frames` frames.
    Visit visit(const Screen& screen, int frames);
    /// A round of screen changes, which ends on a fresh home screen.
    void round();

    /// One frame, drawn if it changed. Gives the client's milliseconds, not counting the graphics driver's.
    double frame();

private:
    void play(std::string_view script);

    struct Display;

    playtest::Harness harness_;
    std::unique_ptr<Display> display_;
    int visits_ = 0;
    double lastFrameWithDriverMs_ = 0;
};

/// Resident memory in kilobytes: now, and at its peak so far.
long residentKb();
long peakResidentKb();

}  // namespace bench
