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
    const auto [entry, isNew] = slots_.try_emplace({character, size, steps, &face});
    if (!isNew) return entry->second;
    if (const auto glyph = static_cast<const SdlTypeface&>(face).rasterise(character, size)) {
        const GlyphImage grown = glyph->spread(static_cast<float>(steps) * kSpreadStep);
        entry->second = pack(grown.image, Vec2(grown.penX, grown.penY));
    }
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
    SDL_UpdateTexture(pages_.back().get(), &place, image.pixels.data(), image.bytesPerRow());
    cursor_.x += image.width;
    shelfHeight_ = std::max(shelfHeight_, image.height);

    constexpr double kTexel = 1.0 / kPageSide;
    return {pages_.back().get(),
            {-pen, Size(image.width, image.height)},
            {{place.x * kTexel, place.y * kTexel}, {place.w * kTexel, place.h * kTexel}}};
}

void GlyphAtlas::trim() {
    if (pages_.size() <= kPagesKept) return;
    slots_.clear();
    pages_.clear();
}

}  // namespace engine
