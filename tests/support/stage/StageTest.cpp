/*
 * Drives an offscreen engine by hand: time passes only when a test steps, and the clock and the
 * engine then move by the same 1/60 s. Touches go to the director and are followed by a frame, so
 * their effect can be checked right after the call. Files that a test writes go to the update
 * folder, and cached lookups are dropped after each write.
 */
#include "support/stage/StageTest.h"

#include <cmath>

#include "engine/scene/Fonts.h"

namespace engine {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Rounds to the nearest frame: 0.25 s gives 15, and less than half a frame gives none.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

}  // namespace

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

StageTest::StageTest(Size displayPixels, ContentSearch search)
    : engine({.writableFolder = folder.path(), .clock = &clock, .seed = 1}, displayPixels) {
    if (search == ContentSearch::ByFixture) files().addSearchPath("res/");
    director().replaceScene(std::make_unique<Scene>());
    // A frame of no length, run while the clock still reads kStartTime.
    engine.step(0);
}

void StageTest::writeFile(const std::string& name, std::string_view content) {
    ASSERT_TRUE(writeFileAtomically(files().updateFolder() / name, content));
    files().purgeCachedEntries();
}

void StageTest::writeImage(const std::string& name, const Image& image) {
    const auto path = files().updateFolder() / name;
    // The name may contain folders that do not exist yet.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(image.savePng(path));
    files().purgeCachedEntries();
}

void StageTest::useFullFont() {
    std::filesystem::create_directories(files().updateFolder());
    std::filesystem::copy_file(kSystemFont, files().updateFolder() / "full.ttc");
    files().purgeCachedEntries();
    fonts().setDefaultFace("full.ttc");
}

void StageTest::step() {
    clock.advance(kFrame);
    engine.step(kFrame);
}

void StageTest::advance(double seconds) {
    for (int frame = framesIn(seconds); frame > 0; --frame) step();
}

void StageTest::press(Vec2 point) {
    director().touch(TouchPhase::Began, point);
    step();
}

void StageTest::moveTo(Vec2 point) {
    director().touch(TouchPhase::Moved, point);
    step();
}

void StageTest::release(Vec2 point) {
    director().touch(TouchPhase::Ended, point);
    step();
}

void StageTest::tap(Vec2 point) {
    press(point);
    release(point);
}

void StageTest::drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    const int frames = framesIn(seconds);
    // The last move has the fraction 1 and so lands on the target before the release. The default
    // 0.25 s gives 15 moves, each a fifteenth of the way.
    for (int frame = 1; frame <= frames; ++frame) moveTo(from + (to - from) * (static_cast<float>(frame) / frames));
    release(to);
}

Color StageTest::colorAt(Vec2 point) {
    const Image image = engine.screenshot();
    const float scale = static_cast<float>(image.width) / screenSize().width;
    // Scene points count up from the bottom and image rows down from the top. In an image 1136
    // pixels high at scale 1, y = 0 reads row 1135. A point on the top edge itself would give row
    // -1, so it must lie below that.
    return image.at(static_cast<int>(point.x * scale), image.height - 1 - static_cast<int>(point.y * scale));
}

}  // namespace engine
