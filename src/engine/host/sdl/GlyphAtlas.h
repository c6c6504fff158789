#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/host/sdl/GlyphImage.h"
#include "engine/host/sdl/Sdl.h"
#include "engine/host/sdl/TexturePages.h"

namespace engine {

class Typeface;

/// The glyphs drawn so far, at the sizes they were drawn, on the pages that they share with small pictures.
class GlyphAtlas {
public:
    static constexpr int kLargestSize = 256;
    /// What the glyphs may take on the pages, in pixels, their borders included, where a point of the scene is a pixel:
    /// an eighth of a page, more than a screen's text needs. Beyond it those found longest ago go, so that the glyphs
    /// of the screens left behind do not crowd the pictures of the next onto a second page.
    static constexpr long kAreaKept = 512L * 1024;
    /// A glyph's pixels grow with the square of the scale: the bound grows with them, up to a quarter of a page.
    static constexpr long kLargestAreaKept = long{TexturePages::kLargestSide} * TexturePages::kLargestSide / 4;

    struct Slot {
        /// Null for a character without ink.
        SDL_Texture* page = nullptr;
        /// In pixels from the pen, y down.
        Rect box;
        Rect uv;
        /// In its own colours, premultiplied, which a text's colour does not tint.
        bool isColoured = false;
        TexturePages::Slot place;
        /// The frame that last looked it up, to draw it or to get it ready.
        uint64_t lastFound = 0;
        /// Its place among the glyphs made, so that of those found as long ago the older go first whatever the order
        /// of the table: which go decides where later glyphs and pictures are placed, and so the pixels.
        uint64_t made = 0;
    };

    explicit GlyphAtlas(TexturePages& pages) : pages_(pages) {}

    /// The size and the outline's spread are in pixels.
    const Slot& find(const Typeface& face, char32_t character, int size, float spread);
    /// Once the glyphs take more than kAreaKept, lets go of those found longest ago, down to three quarters of it,
    /// but never of one found since the last whole drawing: a frame drawn only where it changed leaves the rest of the
    /// picture showing glyphs that it did not look up. Only between frames.
    void trim();
    /// The frame now drawn covers the whole output.
    void drawingWhole() { drawnWhole_ = frame_; }
    /// The pixels that the glyphs take on the pages, their borders included.
    long area() const { return area_; }
    /// The bound on `area` at the output's scale, in pixels of the output a point.
    void setScale(float scale);
    long areaKept() const { return areaKept_; }
    /// Drops every glyph, which the renderer has lost with its device; they are packed again when next drawn.
    void clear();
    /// Keeps the pixels of the glyphs found from now on until `uploadPacked`, which hands them to the renderer a shelf
    /// at a time: each upload waits for the drawing queued with the page, so they are best made before any.
    void holdUploads() { isHolding_ = true; }
    void uploadPacked();
    /// How many glyphs went to their page at once, as they were drawn, rather than ahead of the drawing.
    uint64_t uploadsWhileDrawing() const { return uploadsWhileDrawing_; }

private:
    struct Held {
        SDL_Texture* page = nullptr;
        /// Its border included, as the image is.
        SDL_Rect place{};
        Image image;
    };

    struct Key {
        char32_t character = 0;
        int size = 0;
        int spreadSteps = 0;
        const Typeface* face = nullptr;

        bool operator==(const Key&) const = default;
    };
    /// Every glyph of every label is looked up on every frame that is drawn.
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept {
            const size_t shape = (size_t{key.character} << 24) ^ (size_t(key.size) << 12) ^ size_t(key.spreadSteps);
            return shape ^ (std::hash<const Typeface*>()(key.face) * 0x9E3779B97F4A7C15ull);
        }
    };

    /// The glyph as the font renders it, before any outline. Outlined text asks for each of its glyphs twice in a
    /// frame, grown for the outline and plain for the fill: the font renders it once.
    const std::optional<GlyphImage>& raster(const Typeface& face, char32_t character, int size);
    Slot pack(const Image& image, Vec2 pen);

    TexturePages& pages_;
    std::unordered_map<Key, Slot, KeyHash> slots_;
    /// Those rendered in this frame, by character, size and face.
    std::unordered_map<Key, std::optional<GlyphImage>, KeyHash> rasters_;
    /// The pixels that the glyphs take on the pages, their borders included.
    long area_ = 0;
    long areaKept_ = kAreaKept;
    /// Counts the frames, from 1 for the first.
    uint64_t frame_ = 1;
    /// The glyphs made so far.
    uint64_t made_ = 0;
    /// The last frame drawn whole; until the first, every glyph is in view.
    uint64_t drawnWhole_ = 0;
    bool isHolding_ = false;
    uint64_t uploadsWhileDrawing_ = 0;
    /// In the order packed, so that those of one shelf follow each other.
    std::vector<Held> held_;
};

}  // namespace engine
