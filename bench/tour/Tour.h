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
    /// The timed step that opens it: a call into the application, or a touch.
    std::function<void(playtest::Harness&)> open;
    /// A target that is on screen once it is open.
    std::string shown;
};

/// Every scene, hub layer, view and dialog that the tour visits, in order. Each begins from the home screen.
std::vector<Screen> everyScreen();

/// What one visit measured, in milliseconds of the client's own work.
struct Visit {
    std::string name;
    double openMs = 0;
    std::vector<double> frameMs;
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

    /// One frame, drawn if it changed. Gives the client's milliseconds.
    double frame();

private:
    void play(std::string_view script);

    struct Display;

    playtest::Harness harness_;
    std::unique_ptr<Display> display_;
};

/// Resident memory in kilobytes: now, and at its peak so far.
long residentKb();
long peakResidentKb();

}  // namespace bench
