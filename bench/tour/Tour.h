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
    /// A battle plays by itself, so its view may run at every frame while nobody touches it; no other screen may.
    bool playsByItself = false;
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

/// At rest, the longest that a screen is let settle before it is measured.
constexpr double kRestLongestSettle = 8;
/// The same for a screen that plays by itself (a battle), which is let play out to the screen it rests on.
constexpr double kRestLongestPlay = 120;

/// What the real frame loop cost over a time at rest, in real time.
struct Rest {
    double seconds = 0;
    /// Of a core: the frame thread's processor time, and the whole process's (rasteriser and decoders included).
    double mainShare = 0;
    double processShare = 0;
    /// The local server's and the bench's own, on the frame thread, which the two above leave out.
    double harnessShare = 0;
    /// Frames that drew something, and the frame loop's steps, a second.
    double framesDrawn = 0;
    double steps = 0;
    /// Of the picture, the share that a drawn frame drew again, on average.
    double shareDrawn = 0;
    /// The batches handed to the renderer for each frame drawn, on average.
    double batchesDrawn = 0;
    /// How long it was let settle before: until nothing ran at every frame, or up to the cap (`settleCapped`).
    double settled = 0;
    bool settleCapped = false;
    /// What the engine found running in that time: work at every frame for more than a tenth of it, ambient
    /// loops, or neither.
    bool everyFrame = false;
    bool ambient = false;
    /// The nodes that kept it awake at the end, by their paths, with "*" for those at every frame.
    std::vector<std::string> busy;
};

/// Of the frames checked, how many were drawn with only their changed parts, and how many of those differed from a
/// whole drawing of the same frame.
struct Check {
    int frames = 0;
    int differing = 0;
    /// The first frame that differed, and how many of its pixels.
    std::string firstDifference;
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
    /// Opens the screen from home with cold caches (unless the canvas is kept), then watches it for `frames` frames.
    Visit visit(const Screen& screen, int frames);
    /// From now on a visit opens its screen with the caches and the canvas as the screens before left them, as in a
    /// window, where the canvas lasts: its glyphs and the pages of its pictures. Frames are drawn as a window draws
    /// them, into the picture that it keeps and then onto the window, which lets the graphics driver free what the
    /// canvas let go of (see Display::renew). The window takes the output's size, so that its back buffers weigh as
    /// a window's do.
    void keepCanvas();
    /// A round of screen changes, which ends on a fresh home screen.
    void round();

    /// One frame, drawn if it changed. Gives the client's milliseconds, not counting the graphics driver's.
    double frame();

    /// Runs the client's real frame loop in real time, with its frames shown in a window that nobody sees: first
    /// for `settle` seconds, and on while work runs at every frame up to `longestSettle` in all, then for `seconds`
    /// that are measured. The virtual clock and the server follow it.
    Rest rest(double settle, double seconds, double longestSettle = kRestLongestSettle);
    /// From now on every frame drawn keeps the last picture and draws only what changed, and is compared, pixel by
    /// pixel, with a whole drawing of the same frame.
    void checkEveryFrame() { checking_ = true; }
    const Check& check() const { return check_; }

private:
    void play(std::string_view script);
    void checkFrame();

    struct Display;

    playtest::Harness harness_;
    std::unique_ptr<Display> display_;
    int visits_ = 0;
    double lastFrameWithDriverMs_ = 0;
    bool checking_ = false;
    bool lasting_ = false;
    Check check_;
    std::string screenName_;
};

/// Resident memory in kilobytes: now, and at its peak so far.
long residentKb();
long peakResidentKb();

}  // namespace bench
