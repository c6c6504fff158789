#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/host/Viewport.h"
#include "engine/scene/Canvas.h"

namespace engine {

/// A frame's drawing kept as a list, so that the next frame can be compared with it and only the parts of the picture
/// that differ drawn again, the rest kept as it was.
///
/// Two frames give the same pixels wherever the same commands, in the same order, reach: a command is its paint, its
/// corners or glyphs and the clip and layer it is drawn in. Those of the old frame that the new one has in the same
/// order are matched; the others, old and new, are the damage, each over the box of output pixels that it can reach.
class FrameRecord final : public Canvas {
public:
    /// Starts afresh. `canvas` will draw the record; it gets the preparing walk, and tells the display's scale. What
    /// did not change since `last`, the record of the frame before, for the same viewport, is taken from it rather
    /// than walked again (see drawKept); `last` must be left as it is until this record is done.
    void begin(const Viewport& viewport, Canvas& canvas, const FrameRecord* last = nullptr);

    void drawQuad(const Paint& paint, const Quad& quad) override;
    void drawGlyphs(const GlyphRun& run, const Transform& transform) override;
    void prepare(const Texture& texture, Grey grey) override;
    bool beginPreparing(bool treeChanged) override;
    void endPreparing() override;
    void pushClip(const Rect& box) override;
    void popClip() override;
    void beginLayer() override;
    void beginErasing(float alphaThreshold) override;
    void endLayer() override;
    /// Takes the node's commands from the last record when it drew them there under the same placement, clip and
    /// layers, has not changed since, and drew no layer: a layer's erasing reaches the clips around it.
    bool drawKept(const NodeDrawing& drawing) override;
    void beginNode(const NodeDrawing& drawing) override;
    void endNode() override;
    float pixelsPerPoint() const override { return viewport_.scale(); }

    /// Where this frame differs from `before`, in output pixels (the origin at the top left), as a few rectangles;
    /// none when they look the same. The whole output when `before` was for another viewport. With a canvas to tell
    /// which pictures are opaque, what an opaque quad drawn after every change in a rectangle hides, the same in both
    /// frames, is left out of it: a still dialog's solid panel over something that moves.
    std::vector<Rect> damageSince(const FrameRecord& before, const Canvas* canvas = nullptr) const;
    /// The place of the last drawing that hides all of the pixels under a picture without holes, as `canvas` tells:
    /// nothing drawn before it shows there, nor need they be cleared. None when none does.
    std::optional<size_t> coverOf(const Rect& pixels, const Canvas& canvas) const;
    /// Draws what reaches into the pixels on the canvas, which must already be cut to them, from the drawing at
    /// `from` on (the clips before it are still made).
    void replay(Canvas& canvas, const Rect& pixels, size_t from = 0) const;
    /// Draws all of it.
    void replay(Canvas& canvas) const;
    /// Has the canvas make, in a preparing walk of its own, the glyphs of the texts that reach into the areas and that
    /// `before`, the last frame's record, did not draw as they are, before anything is drawn: a text that comes into
    /// view by moving brings nothing new for the walk before the frame, and a glyph made in the middle of the drawing
    /// waits for all that was queued before it.
    void prepareGlyphs(Canvas& canvas, const std::vector<Rect>& areas, const FrameRecord& before) const;

    size_t commandCount() const { return commands_.size(); }

private:
    enum class Kind : uint8_t { Quad, Glyphs, PushClip, PopClip, BeginLayer, BeginErasing, EndLayer };
    struct Command {
        Kind kind;
        /// Where it is kept among the quads, runs, clips or thresholds.
        uint32_t index;
        /// Of all that it draws with. Zero for the clips, which take part through the commands within them.
        uint64_t hash;
        /// The output pixels that it may change.
        Rect reach;
    };
    struct Run {
        size_t first, count;
        float fontSize;
        Color color;
        float spread;
        float madeAt;
        Transform transform;
    };

    /// A quad that may hide what lies beneath it: upright, of a full alpha at every corner, with the normal blend and
    /// in no layer. Its box in output pixels, what cuts it (the clip and the scene), and, where each axis of its
    /// picture runs along one of the box's, the texture coordinates at the box's least and greatest corners.
    struct Solid {
        Vec2 low, high;
        Rect cut;
        std::optional<std::pair<Vec2, Vec2>> uv;
    };

    /// A node's commands, from `first` to `end`, and what they were drawn under.
    struct NodeCommands {
        const Node* node;
        /// The walk that drew them.
        uint64_t walk;
        Transform parentWorld;
        float alpha;
        std::optional<Transform> parentSettled;
        uint64_t context;
        uint32_t first, end;
        /// Past the last of the nodes beneath it, which follow it among the nodes.
        uint32_t nodesEnd;
        /// Whether they can be taken whole: they hold no layer.
        bool isTakeable;
    };

    /// Appends another record's commands from `first` to `end`, which hold no layer, with what they draw.
    void takeCommands(const FrameRecord& from, uint32_t first, uint32_t end);

    void add(Kind kind, size_t index, uint64_t hash, Rect reach);
    GlyphRun glyphsOf(const Run& run) const;
    /// A quad's corners in output pixels, in its own order.
    using Corners = std::array<Vec2, std::tuple_size_v<Quad>>;

    /// What a quad may hide, given its corners in output pixels and their least and greatest.
    std::optional<Solid> solidOf(const Paint& paint, const Quad& quad, const Corners& corners, Vec2 low,
                                 Vec2 high) const;
    /// The output pixels that a quad hides whole: those wholly inside the part of it that the canvas finds opaque.
    Rect hiddenBy(size_t quad, const Canvas& canvas) const;
    /// The areas less what a quad drawn after every change that reaches them hides (see damageSince). `order` gives,
    /// for each piece of `damage`, where it lies among the new frame's commands, in halves.
    std::vector<Rect> withoutHidden(const std::vector<Rect>& areas, const std::vector<Rect>& damage,
                                    const std::vector<int64_t>& order, const Canvas& canvas) const;
    /// The scene's part of the output, which the canvas cuts everything to.
    Rect scenePixels() const;
    /// The clip and layer that a drawing is made in.
    uint64_t context() const;
    bool isRecording() const { return canvas_ && !isPreparing_; }

    Viewport viewport_;
    Canvas* canvas_ = nullptr;
    bool isPreparing_ = false;
    std::vector<Command> commands_;
    std::vector<std::pair<Paint, Quad>> quads_;
    /// For each quad, what it may hide (see Solid); none for the others.
    std::vector<std::optional<Solid>> solids_;
    std::vector<Run> runs_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<Rect> clipBoxes_;
    /// For each clip that can be skipped whole, the place of the command that ends it: nothing within reaches outside
    /// it. One that erases a layer begun before it, or leaves the layers otherwise than it found them, changes how what
    /// follows it is drawn and has no end here.
    std::vector<uint32_t> clipEnds_;
    /// While recording: the clips begun and not yet ended.
    struct OpenClip {
        size_t index = 0;
        /// The layers open when it began.
        size_t layers = 0;
        bool isSkippable = true;
    };
    std::vector<OpenClip> openClips_;
    std::vector<float> thresholds_;
    /// While recording: the clips in output pixels, the whole output first, and for each layer how it is erased
    /// (0 while it is not).
    std::vector<Rect> clips_;
    std::vector<uint64_t> erasing_;
    /// The record of the frame before, if it was for the same viewport.
    const FrameRecord* last_ = nullptr;
    /// The nodes' commands, in the order the nodes began, and where each node's are among them.
    std::vector<NodeCommands> nodes_;
    std::unordered_map<const Node*, uint32_t> nodeIndex_;
    /// While recording: the nodes begun and not yet ended, with the count of layer commands as each began.
    std::vector<std::pair<uint32_t, size_t>> openNodes_;
    /// Layer commands recorded so far.
    size_t layerCommands_ = 0;
};

}  // namespace engine
