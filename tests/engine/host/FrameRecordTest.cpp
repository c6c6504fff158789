#include "engine/host/FrameRecord.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Counts what reaches it.
class CountingCanvas final : public Canvas {
public:
    void drawQuad(const Paint&, const Quad& quad) override { quads.push_back(quad[0].position); }
    void drawGlyphs(const GlyphRun&, const Transform&) override {}
    void pushClip(const Rect&) override {
        ++clips;
        ++clipsBegun;
    }
    void popClip() override { --clips; }
    void beginLayer() override {}
    void beginErasing(float) override {}
    void endLayer() override {}
    float pixelsPerPoint() const override { return 1; }

    std::vector<Vec2> quads;
    int clips = 0;
    int clipsBegun = 0;
};

Quad square(Vec2 at) {
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = at + Vec2{i == 1 || i == 2 ? 20.0f : 0, i >= 2 ? 20.0f : 0};
    }
    return quad;
}

TEST(FrameRecordTest, ADamagedAreaIsDrawnWithNoClipThatMissesItAndWithAllThatReachIt) {
    const Viewport viewport({640, 960}, {640, 960});
    CountingCanvas drawn;
    FrameRecord record;
    record.begin(viewport, drawn);
    record.drawQuad({}, square({100, 100}));
    // A row far from the area, clipped, with a nested clip inside it.
    record.pushClip({{400, 600}, {200, 100}});
    record.drawQuad({}, square({420, 620}));
    record.pushClip({{450, 600}, {50, 50}});
    record.drawQuad({}, square({460, 610}));
    record.popClip();
    record.popClip();
    // A panel that holds the area.
    record.pushClip({{0, 0}, {300, 300}});
    record.drawQuad({}, square({120, 100}));
    record.popClip();

    CountingCanvas into;
    const Rect area = viewport.toOutput(Rect{{90, 90}, {60, 40}});
    record.replay(into, area);
    EXPECT_EQ(into.clipsBegun, 1);
    EXPECT_EQ(into.clips, 0);
    EXPECT_EQ(into.quads, (std::vector<Vec2>{{100, 100}, {120, 100}}));

    // The whole output takes every clip, in order.
    into.quads.clear();
    into.clipsBegun = 0;
    record.replay(into);
    EXPECT_EQ(into.clipsBegun, 3);
    EXPECT_EQ(into.clips, 0);
    EXPECT_EQ(into.quads, (std::vector<Vec2>{{100, 100}, {420, 620}, {460, 610}, {120, 100}}));
}

}  // namespace
}  // namespace engine
