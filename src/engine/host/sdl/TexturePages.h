#pragma once

#include <memory>
#include <vector>

#include "engine/host/sdl/Sdl.h"

namespace engine {

/// Large textures that many small pictures and glyphs share, so that those that follow each other in the drawing are
/// drawn in one batch. Each lies within a border of its own edge pixels: scaled, it draws what it would draw from a
/// texture of its own, with nothing of its neighbours. A page goes when the last that it holds does.
class TexturePages {
    struct Page;

public:
    /// Of each picture's border, in pixels: enough for a filtered sample at its edge.
    static constexpr int kBorder = 1;
    /// A page costs its whole size from the moment it is made. One of this side holds what a screen draws and the
    /// glyphs kept from the screens before; one half as high or half as wide spreads them over two, whose turns end
    /// batches again.
    static constexpr int kLargestSide = 2048;
    /// A picture larger than this (its border included) keeps a texture of its own: a few would fill a page.
    static constexpr int kLargestShared = kLargestSide / 4;

    /// A place on a page, given back when it goes. Empty when nothing was placed.
    class Slot {
    public:
        Slot() = default;
        Slot(Slot&& other) noexcept { *this = std::move(other); }
        Slot& operator=(Slot&& other) noexcept;
        ~Slot() { release(); }

        explicit operator bool() const { return page_ != nullptr; }
        SDL_Texture* texture() const;
        /// The picture's pixels on the page, its border left out, and the border's.
        const SDL_Rect& place() const { return place_; }
        SDL_Rect outer() const;
        /// The picture's place in the texture's coordinates, which run from 0 to 1 over the page.
        const Rect& uv() const { return uv_; }

    private:
        friend class TexturePages;
        void release();

        TexturePages* pages_ = nullptr;
        Page* page_ = nullptr;
        SDL_Rect place_{};
        Rect uv_;
    };

    /// `largestShared` may be less than kLargestShared, down to 0 for pictures that each keep their own texture.
    explicit TexturePages(SDL_Renderer& renderer, int largestShared = kLargestShared);
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;
    ~TexturePages();

    /// The size of every page, in pixels: as large as the renderer holds, up to kLargestSide a side.
    int width() const { return width_; }
    int height() const { return width_; }
    /// Whether a picture of that size shares a page; a larger one is best in a texture of its own.
    bool fits(int width, int height) const;
    /// A place for a picture of that size, on the first page with room, or on a new one. Empty for one larger than a
    /// page, or when the renderer cannot make a page.
    Slot reserve(int width, int height);
    /// Puts a picture of the slot's size, with its border, in its place.
    void upload(const Slot& slot, const Image& image);
    /// The picture within its border of its own edge pixels.
    static Image bordered(const Image& image);
    /// On a page, a point from which a filtered sample is plain white: a plain colour is drawn from it without
    /// leaving the page's batch. Null for a texture that is no page.
    const Vec2* whiteOn(const SDL_Texture* texture) const;
    size_t pageCount() const { return pages_.size(); }

private:
    struct Shelf {
        int y = 0, height = 0;
        /// The free runs along it, as (x, width), left to right.
        std::vector<std::pair<int, int>> free;
    };
    struct Page {
        SdlPointer<SDL_Texture> texture;
        std::vector<Shelf> shelves;
        /// Where the next shelf begins.
        int bottom = 0;
        size_t slots = 0;
        Vec2 white;
    };

    /// Sizes here take in the border.
    Slot take(Page& page, Shelf& shelf, int width, int height);
    Slot placeOn(Page& page, int width, int height);
    void give(Page& page, const SDL_Rect& outer);
    bool isEmpty(const Shelf& shelf) const;

    SDL_Renderer& renderer_;
    int width_;
    int largestShared_;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace engine
