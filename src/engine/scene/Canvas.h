#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "engine/scene/Picture.h"
#include "engine/scene/Transform.h"

namespace engine {

class Node;
class Typeface;

/// Where and how a node's own picture appears.
struct Placement {
    /// From the node's space, flips included, to the scene's.
    Transform transform;
    /// The node's colour. Its alpha takes in the node's opacity and what the ancestors pass on.
    Color tint;
    /// While the scale of the node or of an ancestor is in motion, the magnification that the node would have with
    /// those scales at 1: texts make their glyphs at it and draw them scaled, rather than make them anew at every
    /// step. 0 while no scale above moves.
    float settledZoom = 0;
};

/// The product of two colours, channel by channel.
Color modulate(Color first, Color second);

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Its corners in order around it.
using Quad = std::array<Vertex, 4>;

/// What quads are filled with: their own colours, times the texture if there is one.
struct Paint {
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    Grey grey = Grey::None;
};

struct PlacedGlyph {
    const Typeface* face = nullptr;
    char32_t character = 0;
    /// On the baseline.
    Vec2 pen;
};

struct GlyphRun {
    std::span<const PlacedGlyph> glyphs;
    float fontSize = 0;
    Color color;
    /// How far the shapes are grown on every side, to make an outline.
    float spread = 0;
    /// The magnification at which the glyphs are made, to be drawn scaled to the transform's; 0 for the transform's
    /// own.
    float madeAt = 0;
};

/// Where a picture shows at all (see Canvas::visiblePart): outside it, every filtered sample reads pixels of no alpha.
struct VisiblePart {
    /// In texture coordinates as a quad's corners hold them.
    Rect box{{0, 0}, {1, 1}};
    /// The picture's size in pixels, and the least and greatest x + y and x - y, in its pixels from its top left
    /// corner, where a sample may read a pixel that shows: the box's corners cut off, so that a round picture, turned,
    /// reaches little beyond its own size. None leaves the box whole.
    Size pixels;
    float leastSum = 0, mostSum = 0, leastDifference = 0, mostDifference = 0;

    bool isWhole() const { return box == Rect{{0, 0}, {1, 1}} && pixels == Size{}; }
    bool isEmpty() const { return box.isEmpty(); }
};

/// A node about to be drawn, with what it is drawn under: what a canvas that keeps the last frame's drawing needs to
/// tell whether the node's drawing there would be the same now.
struct NodeDrawing {
    const Node* node = nullptr;
    /// The walk of the tree in which the node, or any node beneath it, last changed, and the walk under way: each
    /// drawing of a tree is a walk of its own, and one that began after the last change draws the same again.
    uint64_t changedIn = 0;
    uint64_t walk = 0;
    /// What it is drawn under: its parent's world transform, the alpha passed on to it, and the parent's world
    /// transform with the scales in motion at 1, while one above moves.
    Transform parentWorld;
    float alpha = 1;
    std::optional<Transform> parentSettled;
};

/// What a frame is drawn on, in scene coordinates. Consecutive quads of one paint are drawn as one batch.
class Canvas {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    virtual ~Canvas() = default;

    /// A triangle is a quad with a corner given twice.
    virtual void drawQuad(const Paint& paint, const Quad& quad) = 0;
    virtual void drawGlyphs(const GlyphRun& run, const Transform& transform) = 0;
    /// Starts now, beside the frames to come, whatever the first drawing of the texture would have to wait for.
    virtual void prepare(const Texture&, Grey) {}
    /// Before a frame is drawn, asks for a walk of its tree in which `drawQuad` and `drawGlyphs` only get their
    /// textures and glyphs ready and queue nothing, so that no drawing waits on an upload and pictures decode side by
    /// side. `treeChanged` says the tree may show something new; the canvas may want the walk for reasons of its own.
    /// True when the walk is wanted; `endPreparing` follows it. Without it, drawing still makes all it needs as it
    /// goes.
    virtual bool beginPreparing(bool /*treeChanged*/) { return false; }
    virtual void endPreparing() {}

    /// Before a node that has children is walked: a canvas that keeps the last frame's drawing may put the node's
    /// drawing from there in place of the walk, where it was made under the same placement, in the same clip, and
    /// nothing beneath has changed since. True when it did, and the node is not walked.
    virtual bool drawKept(const NodeDrawing& /*drawing*/) { return false; }
    /// Around the walk of a node that drawKept did not take, so that the next frame may.
    virtual void beginNode(const NodeDrawing& /*drawing*/) {}
    virtual void endNode() {}

    /// Cuts what follows to a rectangle, within the clips before it.
    virtual void pushClip(const Rect& box) = 0;
    virtual void popClip() = 0;

    /// What is drawn from here to endLayer is kept apart, so that holes can be cut into it.
    virtual void beginLayer() = 0;
    /// For the rest of the layer, drawing erases it wherever the picture's alpha (0 to 1) is above the threshold.
    virtual void beginErasing(float alphaThreshold) = 0;
    virtual void endLayer() = 0;

    /// How many of the display's pixels make a point.
    virtual float pixelsPerPoint() const = 0;
    /// The part of the paint's picture, in texture coordinates as a quad's corners hold them (u from the picture's left
    /// edge, v from its top edge, unlike the shares from the lower left that drawPicture's `part` takes), where a quad
    /// of it with a full alpha at every corner hides what lies beneath it, however its samples are filtered: all of it
    /// for a plain colour or a picture with no pixel that lets anything through, none where the canvas cannot tell.
    virtual Rect opaquePart(const Paint& /*paint*/) const { return {}; }
    /// The part of the paint's picture, in the same coordinates, outside which a quad of it changes nothing beneath it,
    /// however its samples are filtered: there its pixels have no alpha, and so no colour. Empty for a picture with
    /// nothing to show; all of it for a plain colour, or where the canvas cannot tell.
    virtual VisiblePart visiblePart(const Paint& /*paint*/) const { return {}; }

    void fillRect(const Rect& target, const Placement& placement);
    /// Stretches a picture over `target`. `part` chooses some of it, in shares from its lower left corner.
    void drawPicture(const Picture& picture, const Rect& target, const Placement& placement,
                     Blend blend = Blend::Normal, Grey grey = Grey::None, const Rect& part = kWhole);
};

/// The least and greatest corners of the box that a quad can change, given where its corners are drawn, in its own
/// order, and the part of its picture that shows at all (see Canvas::visiblePart). None when it shows none of it.
std::optional<std::pair<Vec2, Vec2>> shownBox(const Quad& quad, std::span<const Vec2, 4> corners,
                                              const VisiblePart& visible);

/// Takes a frame's drawing and draws nothing: for a frame that need not be seen, or one whose drawing is watched.
class BlindCanvas : public Canvas {
public:
    void drawQuad(const Paint&, const Quad&) override {}
    void drawGlyphs(const GlyphRun&, const Transform&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void beginLayer() override {}
    void beginErasing(float) override {}
    void endLayer() override {}
    float pixelsPerPoint() const override { return 1; }
};

}  // namespace engine
