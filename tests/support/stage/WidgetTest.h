#pragma once

#include "engine/base/Geometry.h"
#include "support/stage/StageTest.h"

namespace engine {

class Layout;

/// A stage of 640 by 960 with a full font and a white picture "tile.png".
class WidgetTest : public StageTest {
protected:
    static constexpr Size kTileSize{40, 40};

    WidgetTest();

    void writeTile(const std::string& name);
    /// Writes the text to a file of its own and loads that into the scene.
    Layout& addLayout(std::string_view json);

    /// Drags, and comes to rest before letting go.
    void swipe(Vec2 from, Vec2 way);
    /// Drags quickly and lets go at speed.
    void fling(Vec2 from, Vec2 way);

private:
    int layoutCount_ = 0;
};

}  // namespace engine
