#include "engine/host/FrameRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
    Rect opaquePart(const Paint& paint) const override { return paint.texture ? texturesOpaque : kWhole; }
    VisiblePart visiblePart(const Paint& paint) const override {
        return paint.texture ? texturesVisible : VisiblePart{};
    }

    /// What of every picture lets nothing through.
    Rect texturesOpaque;
    /// What of every picture shows at all.
    VisiblePart texturesVisible;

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
        quad[i].uv = {i == 1 || i == 2 ? 1.0f : 0.0f, i >= 2 ? 0.0f : 1.0f};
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
    // A triangle, as the engine draws one: the last corner repeated.
    Quad triangle = square({100, 100}, 100);
    triangle[3] = triangle[2];
    // Its corners in the wrong order: two triangles that cross.
    Quad crossed = square({100, 100}, 100);
    std::swap(crossed[2], crossed[3]);
    const Texture texture("wall.png", "", {1, 1});
    const std::vector<std::pair<Paint, Quad>> cases{
        {Paint{}, translucent},
        {Paint{}, turned},
        {Paint{}, triangle},
        {Paint{}, crossed},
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

/// Pixels of the output within the areas.
float areaOf(const std::vector<Rect>& areas) {
    float sum = 0;
    for (const Rect& area : areas) sum += area.size.width * area.size.height;
    return sum;
}

bool anyHolds(const std::vector<Rect>& areas, Vec2 pixel) {
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.contains(pixel); });
}

TEST(FrameRecordTest, WhatAStillOpaqueQuadDrawnAfterEveryChangeHidesIsNoDamage) {
    const Viewport viewport({640, 960}, {640, 960});
    CountingCanvas canvas;
    const Texture panel("panel.png", "", {1, 1});
    Quad dim = square({0, 0}, 640);
    for (Vertex& corner : dim) corner.color = Color::black(160);
    // A figure that moves under a panel, and a mark on the panel, each frame as the case has them.
    struct Frame {
        float figureX = 100;
        Paint panelPaint{};
        float panelY = 300;
        float markX = 250;
        bool marked = true;
        /// The panel's picture turned over from left to right.
        bool mirrored = false;
    };
    const auto record = [&](FrameRecord& into, const Frame& frame) {
        into.begin(viewport, canvas);
        into.drawQuad({}, square({0, 0}, 640));
        into.drawQuad({}, square({frame.figureX, 200}, 400));
        into.drawQuad({}, dim);
        Quad panelQuad = square({150, frame.panelY}, 200);
        if (frame.mirrored) {
            for (Vertex& corner : panelQuad) corner.uv.x = 1 - corner.uv.x;
        }
        into.drawQuad(frame.panelPaint, panelQuad);
        if (frame.marked) into.drawQuad({}, square({frame.markX, 400}, 20));
    };
    FrameRecord before, after;
    const auto damage = [&](const Frame& from, const Frame& to) {
        record(before, from);
        record(after, to);
        return after.damageSince(before, &canvas);
    };
    const Vec2 underPanel = viewport.toOutput(Vec2{255, 405});
    const Vec2 beside = viewport.toOutput(Vec2{420, 350});

    // The figure breathes under a still panel of a plain colour: only what the panel leaves of its reach is drawn.
    std::vector<Rect> areas = damage({}, {.figureX = 101});
    EXPECT_FALSE(anyHolds(areas, underPanel));
    EXPECT_TRUE(anyHolds(areas, beside));
    record(before, {});
    record(after, {.figureX = 101});
    EXPECT_EQ(areaOf(after.damageSince(before)) - areaOf(areas), 200 * 200);

    // What changes over the panel, a mark on it taken away, the panel itself, or what lies under a panel that lets
    // light through, is drawn.
    const std::vector<std::pair<Frame, Frame>> drawnUnder{
        {{}, {.figureX = 101, .markX = 252}},
        {{}, {.marked = false}},
        {{}, {.figureX = 101, .marked = false}},
        {{}, {.figureX = 101, .panelY = 301}},
        {{.panelPaint = {.texture = &panel}}, {.figureX = 101, .panelPaint = {.texture = &panel}}},
    };
    for (size_t i = 0; i < drawnUnder.size(); ++i) {
        EXPECT_TRUE(anyHolds(damage(drawnUnder[i].first, drawnUnder[i].second), underPanel)) << i;
    }

    // A picture that is opaque only in a part hides only that, however the quad turns its picture over. Its texture
    // coordinates run from the top edge: the part is the left 85 % and the top 75 %, of the panel's points 150 to 320
    // and 500 down to 350; turned over, 180 to 350.
    canvas.texturesOpaque = Rect::between(0, 0, 0.85f, 0.75f);
    const Vec2 topLeft = viewport.toOutput(Vec2{160, 490});
    const Vec2 right = viewport.toOutput(Vec2{335, 400});
    const Vec2 low = viewport.toOutput(Vec2{200, 320});
    for (const bool mirrored : {false, true}) {
        const Frame framed{.panelPaint = {.texture = &panel}, .mirrored = mirrored};
        Frame moved = framed;
        moved.figureX = 101;
        areas = damage(framed, moved);
        EXPECT_EQ(anyHolds(areas, topLeft), mirrored) << mirrored;
        EXPECT_EQ(anyHolds(areas, right), !mirrored) << mirrored;
        EXPECT_TRUE(anyHolds(areas, low)) << mirrored;
        EXPECT_FALSE(anyHolds(areas, viewport.toOutput(Vec2{250, 430}))) << mirrored;
    }
}

// A picture with no alpha around what it shows, as a glow, a streak or a petal has, changes nothing there: where it
// comes or goes only what shows of it is damage, and an area there does not draw it, whichever way it lies.
TEST(FrameRecordTest, WhereAPictureHasNoAlphaItIsNoDamageAndIsNotDrawn) {
    const Viewport viewport({640, 960}, {640, 960});
    CountingCanvas canvas;
    const Texture glow("glow.png", "", {1, 1});
    const Vec2 centre{200, 200};
    Quad upright = square({100, 100}, 200);
    Quad mirrored = upright;
    for (Vertex& corner : mirrored) corner.uv.x = 1 - corner.uv.x;
    // An eighth of a turn about its middle.
    Quad turned = upright;
    for (Vertex& corner : turned) {
        const Vec2 from = corner.position - centre;
        corner.position = centre + Vec2{from.x - from.y, from.x + from.y} * std::sqrt(0.5f);
    }
    const VisiblePart middle{.box = Rect::between(0.25f, 0.25f, 0.75f, 0.75f)};
    // A round picture of 100 pixels, all of its box but for the corners beyond its diagonals.
    const VisiblePart round{
        .pixels = {100, 100}, .leastSum = 29, .mostSum = 171, .leastDifference = -71, .mostDifference = 71};
    struct Case {
        Quad quad;
        VisiblePart visible;
        Vec2 shows;
        Vec2 showsNot;
    };
    const std::vector<Case> cases{
        {upright, middle, {200, 200}, {115, 200}},
        // The left half of its picture, on the right of a quad that turns it over.
        {mirrored, {.box = Rect::between(0, 0, 0.5f, 1)}, {250, 200}, {130, 200}},
        // The middle, turned, reaches 70 points from the centre along each axis; its corners 141.
        {turned, middle, {265, 200}, {200, 330}},
        // Turned, the round picture's diagonals lie along the axes, 100 points from the centre.
        {turned, round, {295, 200}, {200, 320}},
    };
    FrameRecord before, after;
    const auto damage = [&](const Quad& quad, const VisiblePart& visible) {
        canvas.texturesVisible = visible;
        before.begin(viewport, canvas);
        before.drawQuad({}, square({0, 0}, 640));
        after.begin(viewport, canvas);
        after.drawQuad({}, square({0, 0}, 640));
        after.drawQuad({.texture = &glow}, quad);
        return after.damageSince(before);
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& shown = cases[i];
        const std::vector<Rect> areas = damage(shown.quad, shown.visible);
        EXPECT_TRUE(anyHolds(areas, viewport.toOutput(shown.shows))) << i;
        EXPECT_FALSE(anyHolds(areas, viewport.toOutput(shown.showsNot))) << i;
        // Where the canvas cannot tell, all that the quad covers.
        const std::vector<Rect> whole = damage(shown.quad, {});
        EXPECT_TRUE(anyHolds(whole, viewport.toOutput(shown.showsNot))) << i;
        EXPECT_LT(areaOf(areas), 0.6f * areaOf(whole)) << i;
    }

    // An area over what shows of it draws it; one over the rest of its quad draws only the background.
    canvas.texturesVisible = middle;
    after.begin(viewport, canvas);
    after.drawQuad({}, square({0, 0}, 640));
    Quad moved = upright;
    for (Vertex& corner : moved) corner.position.x += 10;
    after.drawQuad({.texture = &glow}, moved);
    CountingCanvas into;
    after.replay(into, viewport.toOutput(Rect{{104, 104}, {30, 30}}));
    EXPECT_EQ(into.quads, (std::vector<Vec2>{{0, 0}}));
    into.quads.clear();
    after.replay(into, viewport.toOutput(Rect{{250, 240}, {10, 10}}));
    EXPECT_EQ(into.quads, (std::vector<Vec2>{{0, 0}, {110, 100}}));

    // A picture with nothing to show is no drawing at all.
    canvas.texturesVisible = {.box = {}};
    after.begin(viewport, canvas);
    after.drawQuad({.texture = &glow}, upright);
    EXPECT_EQ(after.commandCount(), 0u);
}

}  // namespace
}  // namespace engine
