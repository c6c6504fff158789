#pragma once

#include "engine/host/OffscreenEngine.h"
#include "engine/scene/Scene.h"
#include "support/core/LogCatcher.h"
#include "support/core/TempFolder.h"

namespace engine {

/// Prints colours and places readably in failures.
void PrintTo(Color color, std::ostream* out);
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

/// Who makes the baked content under "res/" found: the fixture, or the code under test, whose own search it is.
enum class ContentSearch { ByFixture, ByCode };

/// An offscreen engine with an empty running scene, a clock that the test moves and a fresh writable folder.
/// The baked content is searched under "res/", unless the code under test is to search it, and what the test writes
/// comes before it.
class StageTest : public testing::Test {
protected:
    static constexpr int64_t kStartTime = 1'780'000'000;
    static constexpr double kFrame = 1.0 / 60;

    explicit StageTest(Size displayPixels = {640, 1136}, ContentSearch search = ContentSearch::ByFixture);

    Scene& scene() const { return *director().runningScene(); }

    void writeFile(const std::string& name, std::string_view content);
    void writeImage(const std::string& name, const Image& image);
    /// Makes a font with every Chinese character the default face, whatever has been baked.
    void useFullFont();

    void step();
    /// Runs frames of 1/60 s.
    void advance(double seconds);

    /// Each of these is followed by a frame.
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release(Vec2 point);
    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.worldBox().center()); }
    /// Presses, moves evenly for that long and releases.
    void drag(Vec2 from, Vec2 to, double seconds = 0.25);

    /// Draws the frame and gives the colour at a point of the scene.
    Color colorAt(Vec2 point);

    LogCatcher log;
    TempFolder folder;
    ManualClock clock{kStartTime};
    OffscreenEngine engine;
};

}  // namespace engine
