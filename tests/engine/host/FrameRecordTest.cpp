#include "engine/host/FrameRecord.h"

#include <gtest/gtest.h>

#include "engine/scene/Texture.h"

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
    void beginLayer() override {
        ++layers;
        ++layersBegun;
    }
    void beginErasing(float) override { ++erasings; }
    void endLayer() override { --layers; }
    float pixelsPerPoint() const override { return 1; }
    bool isOpaque(const Paint& paint) const override { return paint.texture == nullptr; }

    std::vector<Vec2> quads;
    int clips = 0;
    int clipsBegun = 0;
    int layersBegun = 0;
    int layers = 0;
    int erasings = 0;
};

Quad square(Vec2 at, float side = 20) {
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = at + Vec2{i == 1 || i == 2 ? side : 0, i >= 2 ? side : 0};
        quad[i].color = Color::white();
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

TEST(FrameRecordTest, AClipThatChangesHowTheLayersGoOnIsNotSkipped) {
    const Viewport viewport({640, 960}, {640, 960});
    CountingCanvas drawn;
    FrameRecord record;
    record.begin(viewport, drawn);
    const auto farClip = [&record] {
        record.pushClip({{400, 600}, {200, 100}});
        record.drawQuad({}, square({420, 620}));
    };
    // Erasing, from within a clip, a layer begun before it: what follows in the layer is erased too.
    record.beginLayer();
    farClip();
    record.beginErasing(0.5f);
    record.popClip();
    record.drawQuad({}, square({100, 100}));
    record.endLayer();
    // A layer begun, erased and ended within the clip: skipped.
    farClip();
    record.beginLayer();
    record.beginErasing(0.5f);
    record.drawQuad({}, square({430, 620}));
    record.endLayer();
    record.popClip();
    // A layer begun within a clip and left open.
    farClip();
    record.beginLayer();
    record.popClip();
    record.drawQuad({}, square({110, 100}));
    record.endLayer();

    CountingCanvas into;
    record.replay(into, viewport.toOutput(Rect{{90, 90}, {60, 40}}));
    EXPECT_EQ(into.clipsBegun, 2);
    EXPECT_EQ(into.clips, 0);
    EXPECT_EQ(into.erasings, 1);
    EXPECT_EQ(into.layersBegun, 2);
    EXPECT_EQ(into.layers, 0);
    EXPECT_EQ(into.quads, (std::vector<Vec2>{{100, 100}, {110, 100}}));
}

TEST(FrameRecordTest, WhatTheLastOpaqueUprightQuadOverAnAreaHidesIsNotDrawnThere) {
    const Viewport viewport({640, 960}, {640, 960});
    const Rect area = viewport.toOutput(Rect{{110, 110}, {60, 60}});
    CountingCanvas drawn;
    FrameRecord record;
    record.begin(viewport, drawn);
    record.drawQuad({.blend = Blend::Additive}, square({0, 0}, 640));
    EXPECT_EQ(record.coverOf(area, drawn), std::nullopt);
    // Each of these lets something through, or misses part of the area.
    Quad translucent = square({100, 100}, 100);
    translucent[2].color.a = 254;
    Quad turned = square({100, 100}, 100);
    turned[1].position.y += 1;
    const Texture texture("wall.png", "", {1, 1});
    const std::vector<std::pair<Paint, Quad>> cases{
        {Paint{}, translucent},
        {Paint{}, turned},
        {Paint{.blend = Blend::Additive}, square({100, 100}, 100)},
        {Paint{.texture = &texture}, square({100, 100}, 100)},
        {Paint{}, square({100, 100}, 60)},
    };
    for (const auto& [paint, quad] : cases) {
        record.begin(viewport, drawn);
        record.drawQuad({}, square({0, 0}, 640));
        record.drawQuad(paint, quad);
        // The background beneath it still hides the area.
        EXPECT_EQ(record.coverOf(area, drawn), 0u);
    }

    record.begin(viewport, drawn);
    record.drawQuad({}, square({0, 0}, 640));
    record.pushClip({{0, 0}, {400, 400}});
    record.beginLayer();
    record.drawQuad({}, square({100, 100}, 100));
    record.endLayer();
    // The last that hides all of the area, within a clip that holds it; what is drawn in a layer hides only the
    // layer's own.
    record.drawQuad({}, square({105, 105}, 80));
    record.beginLayer();
    record.drawQuad({}, square({100, 100}, 100));
    record.endLayer();
    record.drawQuad({}, square({120, 120}, 20));
    record.popClip();
    const std::optional<size_t> cover = record.coverOf(area, drawn);
    ASSERT_TRUE(cover);
    CountingCanvas into;
    record.replay(into, area, *cover);
    EXPECT_EQ(into.quads, (std::vector<Vec2>{{105, 105}, {100, 100}, {120, 120}}));
    EXPECT_EQ(into.layersBegun, 1);
    EXPECT_EQ(into.layers, 0);
    EXPECT_EQ(into.clipsBegun, 1);
    EXPECT_EQ(into.clips, 0);
    // Beyond the cover's edge, everything is drawn.
    EXPECT_EQ(record.coverOf(viewport.toOutput(Rect{{110, 110}, {80, 60}}), drawn), 0u);
}

}  // namespace
}  // namespace engine
