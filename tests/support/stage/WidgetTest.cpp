/*
 * Adds layouts from text and two kinds of drag to the stage, which differ in whether the finger
 * still moves when it lets go.
 */
#include "support/stage/WidgetTest.h"
#include "engine/ui/Layout.h"

namespace engine {

WidgetTest::WidgetTest() : StageTest({640, 960}) {
    useFullFont();
    writeTile("tile.png");
}

void WidgetTest::writeTile(const std::string& name) {
    writeImage(name, Image(static_cast<int>(kTileSize.width), static_cast<int>(kTileSize.height), Color::white()));
}

Layout& WidgetTest::addLayout(std::string_view json) {
    // A new name for each layout, from "layout1.json" on, keeps an earlier one from being
    // overwritten or found in its place.
    const std::string name = fmt::format("layout{}.json", ++layoutCount_);
    writeFile(name, json);
    return scene().add<Layout>(name);
}

void WidgetTest::swipe(Vec2 from, Vec2 way) {
    constexpr int kFrames = 20;
    press(from);
    for (int frame = 1; frame <= kFrames; ++frame) moveTo(from + way * (static_cast<float>(frame) / kFrames));
    // The finger rests for 18 frames, so the release carries no speed.
    advance(0.3);
    release(from + way);
}

void WidgetTest::fling(Vec2 from, Vec2 way) {
    drag(from, from + way, 0.1);
}

}  // namespace engine
