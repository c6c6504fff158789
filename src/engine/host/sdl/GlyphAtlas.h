#pragma once

#include <map>
#include <tuple>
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
    };

    explicit GlyphAtlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// The size and the outline's spread are in pixels.
    const Slot& find(const Typeface& face, char32_t character, int size, float spread);
    /// Starts afresh when it has grown too large. Only between frames.
    void trim();
    /// Keeps the pixels of the glyphs found from now on until `uploadPacked`, which hands them to the renderer a shelf
    /// at a time: each upload waits for the drawing queued with the page, so they are best made before any.
    void holdUploads() { isHolding_ = true; }
    void uploadPacked();

private:
    struct Held {
        SDL_Texture* page = nullptr;
        SDL_Rect place{};
        Image image;
    };

    Slot pack(const Image& image, Vec2 pen);

    SDL_Renderer& renderer_;
    std::map<std::tuple<char32_t, int, int, const Typeface*>, Slot> slots_;
    std::vector<SdlPointer<SDL_Texture>> pages_;
    /// Glyphs are laid side by side on shelves; this is where the next goes.
    SDL_Point cursor_{};
    int shelfHeight_ = 0;
    bool isHolding_ = false;
    /// In the order packed, so that those of one shelf follow each other.
    std::vector<Held> held_;
};

}  // namespace engine
