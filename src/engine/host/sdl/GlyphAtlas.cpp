#include "engine/host/sdl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/host/sdl/SdlTypeface.h"

namespace engine {
namespace {

constexpr float kSpreadStep = 0.25f;
constexpr float kLargestSpread = 32;

}  // namespace

const GlyphAtlas::Slot& GlyphAtlas::find(const Typeface& face, char32_t character, int size, float spread) {
    const int steps = static_cast<int>(std::lround(std::min(spread, kLargestSpread) / kSpreadStep));
    const auto [entry, isNew] = slots_.try_emplace(Key{character, size, steps, &face});
    entry->second.lastFound = frame_;
    if (!isNew) return entry->second;
    if (const auto& glyph = raster(face, character, size)) {
        const GlyphImage grown = glyph->spread(static_cast<float>(steps) * kSpreadStep);
        entry->second = pack(grown.image, Vec2(grown.penX, grown.penY));
        entry->second.isColoured = grown.isColoured;
        entry->second.lastFound = frame_;
    }
    entry->second.made = ++made_;
    return entry->second;
}

const std::optional<GlyphImage>& GlyphAtlas::raster(const Typeface& face, char32_t character, int size) {
    const auto [entry, isNew] = rasters_.try_emplace(Key{character, size, 0, &face});
    if (isNew) entry->second = static_cast<const SdlTypeface&>(face).rasterise(character, size);
    return entry->second;
}

GlyphAtlas::Slot GlyphAtlas::pack(const Image& image, Vec2 pen) {
    Slot slot;
    slot.place = pages_.reserve(image.width, image.height);
    if (!slot.place) return slot;
    const SDL_Rect outer = slot.place.outer();
    area_ += static_cast<long>(outer.w) * outer.h;
    if (isHolding_) {
        held_.push_back({slot.place.texture(), outer, TexturePages::bordered(image)});
    } else {
        pages_.upload(slot.place, image);
        ++uploadsWhileDrawing_;
    }
    slot.page = slot.place.texture();
    slot.box = {-pen, Size(image.width, image.height)};
    slot.uv = slot.place.uv();
    return slot;
}

void GlyphAtlas::uploadPacked() {
    isHolding_ = false;
    // Glyphs packed one after the other side by side on a shelf own the shelf's height under them: the band that
    // they span can be sent whole, the gaps under the shorter ones left clear.
    for (auto first = held_.begin(); first != held_.end();) {
        auto end = std::next(first);
        while (end != held_.end() && end->page == first->page && end->place.y == first->place.y &&
               end->place.x == std::prev(end)->place.x + std::prev(end)->place.w) {
            ++end;
        }
        const int left = first->place.x;
        const int right = std::prev(end)->place.x + std::prev(end)->place.w;
        int height = 0;
        for (auto glyph = first; glyph != end; ++glyph) height = std::max(height, glyph->place.h);
        Image band(right - left, height);
        for (auto glyph = first; glyph != end; ++glyph) {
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
    held_.clear();
    area_ = 0;
}

void GlyphAtlas::setScale(float scale) {
    areaKept_ = std::min(kLargestAreaKept, static_cast<long>(static_cast<double>(kAreaKept) * scale * scale));
}

void GlyphAtlas::trim() {
    rasters_.clear();
    // What was found since the last whole drawing may still be showing, though only a part was drawn since.
    const uint64_t inView = std::min(frame_++, drawnWhole_);
    if (area_ <= areaKept_) return;
    // Down to a margin below the bound, so that the next screen's glyphs do not have this done again at every frame.
    const long areaAfterTrim = areaKept_ / 4 * 3;
    std::vector<decltype(slots_)::iterator> byAge;
    byAge.reserve(slots_.size());
    for (auto entry = slots_.begin(); entry != slots_.end(); ++entry) {
        if (entry->second.lastFound < inView) byAge.push_back(entry);
    }
    std::ranges::sort(byAge, {},
                      [](const auto& entry) { return std::pair(entry->second.lastFound, entry->second.made); });
    for (const auto& entry : byAge) {
        if (area_ <= areaAfterTrim) break;
        if (entry->second.place) {
            const SDL_Rect outer = entry->second.place.outer();
            area_ -= static_cast<long>(outer.w) * outer.h;
        }
        // Its place on the page is given back with it, and the page goes with its last.
        slots_.erase(entry);
    }
}

}  // namespace engine
