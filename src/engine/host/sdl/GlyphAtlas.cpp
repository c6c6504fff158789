#include "engine/host/sdl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/host/sdl/SdlTypeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 512;
constexpr size_t kPagesKept = 16;
constexpr float kSpreadStep = 0.25f;
constexpr float kLargestSpread = 32;

}  // namespace

const GlyphAtlas::Slot& GlyphAtlas::find(const Typeface& face, char32_t character, int size, float spread) {
    const int steps = static_cast<int>(std::lround(std::min(spread, kLargestSpread) / kSpreadStep));
    const auto [entry, isNew] = slots_.try_emplace(Key{character, size, steps, &face});
    if (!isNew) return entry->second;
    if (const auto& glyph = raster(face, character, size)) {
        const GlyphImage grown = glyph->spread(static_cast<float>(steps) * kSpreadStep);
        entry->second = pack(grown.image, Vec2(grown.penX, grown.penY));
        entry->second.isColoured = grown.isColoured;
    }
    return entry->second;
}

const std::optional<GlyphImage>& GlyphAtlas::raster(const Typeface& face, char32_t character, int size) {
    const auto [entry, isNew] = rasters_.try_emplace(Key{character, size, 0, &face});
    if (isNew) entry->second = static_cast<const SdlTypeface&>(face).rasterise(character, size);
    return entry->second;
}

GlyphAtlas::Slot GlyphAtlas::pack(const Image& image, Vec2 pen) {
    if (image.width > kPageSide || image.height > kPageSide) return {};
    if (cursor_.x + image.width > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || cursor_.y + image.height > kPageSide) {
        pages_.emplace_back(require(upload(renderer_, Image(kPageSide, kPageSide)).release()));
        cursor_ = {};
        shelfHeight_ = 0;
    }
    const SDL_Rect place{cursor_.x, cursor_.y, image.width, image.height};
    if (isHolding_) {
        held_.push_back({pages_.back().get(), place, image});
    } else {
        SDL_UpdateTexture(pages_.back().get(), &place, image.pixels.data(), image.bytesPerRow());
    }
    cursor_.x += image.width;
    shelfHeight_ = std::max(shelfHeight_, image.height);

    constexpr double kTexel = 1.0 / kPageSide;
    return {pages_.back().get(),
            {-pen, Size(image.width, image.height)},
            {{place.x * kTexel, place.y * kTexel}, {place.w * kTexel, place.h * kTexel}}};
}

void GlyphAtlas::uploadPacked() {
    isHolding_ = false;
    // A shelf is filled from left to right, so from its first held glyph on, nothing else has been put on it yet: the
    // band that they span can be sent whole, the gaps under the shorter ones left clear.
    for (auto first = held_.begin(); first != held_.end();) {
        const auto end = std::find_if(first, held_.end(), [&](const Held& glyph) {
            return glyph.page != first->page || glyph.place.y != first->place.y;
        });
        const int left = first->place.x;
        const int right = std::prev(end)->place.x + std::prev(end)->place.w;
        int height = 0;
        for (auto glyph = first; glyph != end; ++glyph) height = std::max(height, glyph->place.h);
        Image band(right - left, height);
        for (auto glyph = first; glyph != end; ++glyph) {
            if (glyph->place.w == 0) continue;
            for (int y = 0; y < glyph->place.h; ++y) {
                std::copy_n(&glyph->image.at(0, y), glyph->place.w, &band.at(glyph->place.x - left, y));
            }
        }
        const SDL_Rect place{left, first->place.y, band.width, band.height};
        if (band.width > 0 && band.height > 0) {
            SDL_UpdateTexture(first->page, &place, band.pixels.data(), band.bytesPerRow());
        }
        first = end;
    }
    held_.clear();
}

void GlyphAtlas::clear() {
    slots_.clear();
    rasters_.clear();
    pages_.clear();
    held_.clear();
    cursor_ = {};
    shelfHeight_ = 0;
}

void GlyphAtlas::trim() {
    rasters_.clear();
    if (pages_.size() <= kPagesKept) return;
    slots_.clear();
    pages_.clear();
}

}  // namespace engine
