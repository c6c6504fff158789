#pragma once

#include <vector>

#include "engine/host/Viewport.h"
#include "engine/host/sdl/GlyphAtlas.h"
#include "engine/host/sdl/TextureStore.h"
#include "engine/scene/Canvas.h"

namespace engine {

/// Draws on a renderer's target. All colour is premultiplied, so edges have no fringes, and adding light is the same
/// blend with no alpha: only a change of texture, clip or layer ends a batch. Small pictures and glyphs share pages,
/// and a small plain colour is drawn from a page's white, so that a run of them is drawn as one batch.
class SdlCanvas final : public Canvas {
public:
    /// Pictures up to `largestShared` pixels a side share pages (see TexturePages).
    explicit SdlCanvas(SDL_Renderer& renderer, int largestShared = TexturePages::kLargestShared);

    /// The colour of the bands beside the scene, where the output has another shape; black at first.
    void setBands(Color color) { bands_ = color; }
    Color bands() const { return bands_; }
    /// Whether a large quad is cut to where its picture shows (see drawQuad); on at first. A canvas that draws all of
    /// every quad gives the picture that the cut must keep.
    void setCutting(bool isCutting) { isCutting_ = isCutting; }
    void beginFrame(const Viewport& viewport);
    /// Starts a frame that keeps the target's picture and draws only over the areas that follow: between
    /// beginArea and endArea, what is drawn is cut to the area, which is cleared first.
    void beginKeptFrame(const Viewport& viewport);
    /// `isCovered` says that what is drawn first in the area hides all of it, so that it need not be cleared.
    void beginArea(const Rect& pixels, bool isCovered = false);
    void endArea();
    void endFrame() { flush(); }

    void drawQuad(const Paint& paint, const Quad& quad) override;
    void drawGlyphs(const GlyphRun& run, const Transform& transform) override;
    void prepare(const Texture& texture, Grey grey) override;
    /// Wanted when the tree changed, and on the first frame and after a change of the output.
    bool beginPreparing(bool treeChanged) override;
    void endPreparing() override;
    void pushClip(const Rect& box) override;
    void popClip() override;
    void beginLayer() override;
    void beginErasing(float alphaThreshold) override;
    void endLayer() override;
    float pixelsPerPoint() const override { return viewport_.scale(); }
    /// All of a plain colour; of a picture that has been drawn, the largest rectangle of its pixels that lets nothing
    /// through, drawn in by half a pixel and 1/16 where it does not reach the picture's edge, so that no filtered
    /// sample within it reads a pixel beyond it (see TextureStore).
    Rect opaquePart(const Paint& paint) const override;
    /// Of a picture that has been drawn, the box of its pixels with any alpha and its diagonals, and as far beyond them
    /// as a filtered sample reaches, so that no sample outside reads one (see TextureStore).
    VisiblePart visiblePart(const Paint& paint) const override;
    /// The renderer's copies of textures, in all their variants, decoded or on their way.
    size_t textureCopies() const { return textures_.copyCount(); }
    /// How many batches have been handed to the renderer, each one call of its own, since the canvas was made.
    uint64_t batchCount() const { return batchCount_; }
    /// How many glyphs were made in the middle of a drawing, each upload waiting for what was queued before it.
    uint64_t glyphsMadeWhileDrawing() const { return glyphs_.uploadsWhileDrawing(); }
    /// How many pages the small pictures and glyphs share.
    size_t pageCount() const { return pages_.pageCount(); }
    /// The pixels that the glyphs take on those pages.
    long glyphArea() const { return glyphs_.area(); }
    long glyphAreaKept() const { return glyphs_.areaKept(); }
    size_t layerTargets() const { return layerTargets_.size(); }
    /// Drops what the renderer has lost: with its targets the layers' targets, with its device every texture, the
    /// glyphs' pages too. All is made again as it is next drawn.
    void forgetTargets() { layerTargets_.clear(); }
    void forgetTextures();

private:
    struct Layer {
        SDL_Texture* beneath = nullptr;
        /// Set once the layer is being erased.
        std::optional<uint8_t> threshold;
    };

    std::optional<uint8_t> erasingThreshold() const;
    bool isClippedAway(const Rect& pixels) const;
    void append(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners);
    /// Appends a rectangle, given in a space that `toPixels` maps to the output.
    void appendRect(SDL_Texture* texture, const Rect& box, const Transform& toPixels, const Rect& uv, SDL_Color color);
    void flush();
    /// Flushes the batch and sets the renderer's clip only when the change gives another clip.
    template <class Change>
    void changeClip(const Change& change);
    void applyClip();
    void startFrame(const Viewport& viewport);
    /// Paints the output's pixels of the area black within the scene and in the bands' colour beside it.
    void clear(const Rect& area);
    /// A box of the scene as the rectangle of whole output pixels that a clip to it keeps.
    Rect pixelsOf(const Rect& box) const;

    SDL_Renderer& renderer_;
    /// Before what keeps places on them.
    TexturePages pages_;
    TextureStore textures_;
    GlyphAtlas glyphs_;
    Viewport viewport_;
    Color bands_ = Color::black();
    bool isCutting_ = true;
    /// Within the preparing walk: nothing reaches the renderer but uploads.
    bool isPreparing_ = false;
    /// The output that the last preparing walk was for; none before the first.
    std::optional<Size> preparedOutput_;

    /// In pixels. The first is the whole scene.
    std::vector<Rect> clips_;
    /// Within the preparing walk, for each clip: what its pictures are got ready within (see withReach).
    std::vector<Rect> reaches_;
    std::vector<Layer> layers_;
    /// One for each depth of layers, kept from frame to frame.
    std::vector<SdlPointer<SDL_Texture>> layerTargets_;

    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    uint64_t batchCount_ = 0;
};

}  // namespace engine
