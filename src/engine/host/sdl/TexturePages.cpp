#include "engine/host/sdl/TexturePages.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

/// A shelf is made a little taller than what opens it, so that others of nearly its height may follow on it.
constexpr int kShelfStep = 4;
/// What a picture may leave unused above it on a shelf taller than it, in pixels or in a share of its height.
constexpr int kLeastWaste = 4;
constexpr int kWasteShare = 4;
/// The white block of each page, its border included: its middle is white however it is filtered.
constexpr int kWhiteSide = 2;

int shelfHeight(int height) {
    return (height + kShelfStep - 1) / kShelfStep * kShelfStep;
}

int rendererSide(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) return TexturePages::kLargestSide;
    const int held = std::min(info.max_texture_width, info.max_texture_height);
    return held > 0 ? std::min(held, TexturePages::kLargestSide) : TexturePages::kLargestSide;
}

}  // namespace

TexturePages::Slot& TexturePages::Slot::operator=(Slot&& other) noexcept {
    if (this == &other) return *this;
    release();
    pages_ = std::exchange(other.pages_, nullptr);
    page_ = std::exchange(other.page_, nullptr);
    place_ = other.place_;
    uv_ = other.uv_;
    return *this;
}

SDL_Texture* TexturePages::Slot::texture() const {
    return page_ ? page_->texture.get() : nullptr;
}

SDL_Rect TexturePages::Slot::outer() const {
    return {place_.x - kBorder, place_.y - kBorder, place_.w + 2 * kBorder, place_.h + 2 * kBorder};
}

void TexturePages::Slot::release() {
    if (!page_) return;
    pages_->give(*page_, outer());
    page_ = nullptr;
    pages_ = nullptr;
}

TexturePages::TexturePages(SDL_Renderer& renderer, int largestShared)
    : renderer_(renderer),
      width_(rendererSide(renderer)),
      largestShared_(std::min(largestShared, width_ * kLargestShared / kLargestSide)) {}

TexturePages::~TexturePages() = default;

bool TexturePages::fits(int width, int height) const {
    return width > 0 && height > 0 && width + 2 * kBorder <= largestShared_ && height + 2 * kBorder <= largestShared_;
}

bool TexturePages::isEmpty(const Shelf& shelf) const {
    return shelf.free.size() == 1 && shelf.free.front() == std::pair{0, width_};
}

TexturePages::Slot TexturePages::reserve(int width, int height) {
    if (width <= 0 || height <= 0 || width + 2 * kBorder > width_ || height + 2 * kBorder > this->height()) return {};
    const int outerWidth = width + 2 * kBorder, outerHeight = height + 2 * kBorder;
    for (const auto& page : pages_) {
        if (Slot slot = placeOn(*page, outerWidth, outerHeight)) return slot;
    }
    auto page = std::make_unique<Page>();
    page->texture.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, this->height()));
    if (!page->texture) return {};
    SDL_SetTextureScaleMode(page->texture.get(), SDL_ScaleModeLinear);
    Page& made = *pages_.emplace_back(std::move(page));
    // The white block is the page's own, and never given back.
    Slot white = placeOn(made, kWhiteSide + 2 * kBorder, kWhiteSide + 2 * kBorder);
    upload(white, Image(kWhiteSide, kWhiteSide, Color::white()));
    const SDL_Rect& block = white.place();
    made.white = {(static_cast<float>(block.x) + static_cast<float>(block.w) / 2) / static_cast<float>(width_),
                  (static_cast<float>(block.y) + static_cast<float>(block.h) / 2) / static_cast<float>(this->height())};
    white.page_ = nullptr;
    --made.slots;
    return placeOn(made, outerWidth, outerHeight);
}

TexturePages::Slot TexturePages::placeOn(Page& page, int width, int height) {
    const auto hasRoom = [&](const Shelf& shelf) {
        return std::ranges::any_of(shelf.free, [&](const auto& run) { return run.second >= width; });
    };
    // On a shelf in use of nearly the height, the one that leaves least above it.
    Shelf* best = nullptr;
    Shelf* emptied = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height < height) continue;
        if (isEmpty(shelf)) {
            if (!emptied || shelf.height < emptied->height) emptied = &shelf;
        } else if (shelf.height - height <= std::max(kLeastWaste, height / kWasteShare) && hasRoom(shelf) &&
                   (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (best) return take(page, *best, width, height);
    if (emptied) {
        // A shelf that was emptied is cut to the height, and what is left of it stays a shelf of its own.
        const int wanted = std::min(shelfHeight(height), emptied->height);
        const Shelf rest{emptied->y + wanted, emptied->height - wanted, {{0, width_}}};
        emptied->height = wanted;
        // The insertion may move the shelves: the emptied one is found again by its place in the list.
        const auto index = static_cast<size_t>(emptied - page.shelves.data());
        if (rest.height > 0) page.shelves.insert(page.shelves.begin() + static_cast<std::ptrdiff_t>(index) + 1, rest);
        return take(page, page.shelves[index], width, height);
    }
    if (page.bottom + height <= this->height()) {
        const int opened = std::min(shelfHeight(height), this->height() - page.bottom);
        page.shelves.push_back({page.bottom, opened, {{0, width_}}});
        page.bottom += opened;
        return take(page, page.shelves.back(), width, height);
    }
    // With no room left below, a taller shelf that has room takes it, the least tall first: what is left unused above
    // it costs less than another page, which is all resident as soon as pictures fill it.
    Shelf* taller = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height >= height && hasRoom(shelf) && (!taller || shelf.height < taller->height)) taller = &shelf;
    }
    return taller ? take(page, *taller, width, height) : Slot{};
}

TexturePages::Slot TexturePages::take(Page& page, Shelf& shelf, int width, int height) {
    const auto run = std::ranges::find_if(shelf.free, [&](const auto& free) { return free.second >= width; });
    if (run == shelf.free.end()) return {};
    Slot slot;
    slot.pages_ = this;
    slot.page_ = &page;
    slot.place_ = {run->first + kBorder, shelf.y + kBorder, width - 2 * kBorder, height - 2 * kBorder};
    const auto across = static_cast<float>(width_), up = static_cast<float>(this->height());
    slot.uv_ = {{static_cast<float>(slot.place_.x) / across, static_cast<float>(slot.place_.y) / up},
                {static_cast<float>(slot.place_.w) / across, static_cast<float>(slot.place_.h) / up}};
    run->first += width;
    run->second -= width;
    if (run->second == 0) shelf.free.erase(run);
    ++page.slots;
    return slot;
}

void TexturePages::give(Page& page, const SDL_Rect& outer) {
    auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& each) { return each.y == outer.y; });
    if (shelf != page.shelves.end()) {
        auto& free = shelf->free;
        auto next = std::ranges::lower_bound(free, std::pair{outer.x, 0});
        next = free.insert(next, {outer.x, outer.w});
        // Joined to the runs on either side where they touch.
        if (std::next(next) != free.end() && next->first + next->second == std::next(next)->first) {
            next->second += std::next(next)->second;
            free.erase(std::next(next));
        }
        if (next != free.begin() && std::prev(next)->first + std::prev(next)->second == next->first) {
            std::prev(next)->second += next->second;
            free.erase(next);
        }
        if (isEmpty(*shelf)) {
            // Empty shelves side by side become one, and the last one gives its room back to the page.
            if (std::next(shelf) != page.shelves.end() && isEmpty(*std::next(shelf))) {
                shelf->height += std::next(shelf)->height;
                page.shelves.erase(std::next(shelf));
            }
            if (shelf != page.shelves.begin() && isEmpty(*std::prev(shelf))) {
                std::prev(shelf)->height += shelf->height;
                shelf = std::prev(page.shelves.erase(shelf));
            }
            if (std::next(shelf) == page.shelves.end()) {
                page.bottom = shelf->y;
                page.shelves.erase(shelf);
            }
        }
    }
    if (--page.slots > 0) return;
    std::erase_if(pages_, [&](const auto& each) { return each.get() == &page; });
}

void TexturePages::upload(const Slot& slot, const Image& image) {
    if (!slot) return;
    const Image framed = bordered(image);
    const SDL_Rect outer = slot.outer();
    SDL_UpdateTexture(slot.texture(), &outer, framed.pixels.data(), framed.bytesPerRow());
}

Image TexturePages::bordered(const Image& image) {
    Image framed(image.width + 2 * kBorder, image.height + 2 * kBorder);
    if (image.width == 0 || image.height == 0) return framed;
    for (int y = 0; y < framed.height; ++y) {
        const Color* row =
            &image.pixels[static_cast<size_t>(std::clamp(y - kBorder, 0, image.height - 1)) * image.width];
        Color* out = &framed.at(0, y);
        std::fill_n(out, kBorder, row[0]);
        std::copy_n(row, image.width, out + kBorder);
        std::fill_n(out + kBorder + image.width, kBorder, row[image.width - 1]);
    }
    return framed;
}

const Vec2* TexturePages::whiteOn(const SDL_Texture* texture) const {
    for (const auto& page : pages_) {
        if (page->texture.get() == texture) return &page->white;
    }
    return nullptr;
}

}  // namespace engine
