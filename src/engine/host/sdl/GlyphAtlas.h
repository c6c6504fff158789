#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/host/sdl/Sdl.h"

namespace engine {

class Typeface;

/// The glyphs drawn so far, at the sizes they were drawn, packed into a few textures.
class GlyphAtlas {
public:
    static constexpr int kLargestSize = 256;

    struct Slot {
        /// Null for a character without ink.
        SDL_Texture* page = nullptr;
        /// In pixels from the pen, y down.
        Rect box;
        Rect uv;
        /// In its own colours, premultiplied, which a text's colour does not tint.
        bool isColoured = false;
    };

    explicit GlyphAtlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// The size and the outline's spread are in pixels.
    const Slot& find(const Typeface& face, char32_t character, int size, float spread);
    /// Starts afresh when it has grown too large. Only between frames.
    void trim();
    /// Drops every page, which the renderer has lost with its device; the glyphs are packed again when next drawn.
    void clear();
    /// Keeps the pixels of the glyphs found from now on until `uploadPacked`, which hands them to the renderer a shelf
    /// at a time: each upload waits for the drawing queued with the page, so they are best made before any.
    void holdUploads() { isHolding_ = true; }
    void uploadPacked();
    size_t pageCount() const { return pages_.size(); }

private:
    struct Held {
        SDL_Texture* page = nullptr;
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

    Slot pack(const Image& image, Vec2 pen);

    SDL_Renderer& renderer_;
    std::unordered_map<Key, Slot, KeyHash> slots_;
    std::vector<SdlPointer<SDL_Texture>> pages_;
    /// Glyphs are laid side by side on shelves; this is where the next goes.
    SDL_Point cursor_{};
    int shelfHeight_ = 0;
    bool isHolding_ = false;
    /// In the order packed, so that those of one shelf follow each other.
    std::vector<Held> held_;
};

}  // namespace engine
