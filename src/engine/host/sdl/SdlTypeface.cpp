#include "engine/host/sdl/SdlTypeface.h"

#include <algorithm>
#include <utility>

#include "engine/host/sdl/Sdl.h"

namespace engine {

SdlTypeface::SdlTypeface(std::string bytes) : bytes_(std::move(bytes)), size_(kMeasuringSize) {
    open(readFromMemory(bytes_));
}

SdlTypeface::SdlTypeface(const std::filesystem::path& path) : size_(kMeasuringSize) {
    open(SDL_RWFromFile(path.c_str(), "rb"));
}

void SdlTypeface::open(SDL_RWops* source) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    // Closes the source, also when it is no font.
    font_ = source ? TTF_OpenFontRW(source, 1, size_) : nullptr;
    if (!font_) return;
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    // A face of pictures takes the size nearest to the one asked from those it has.
    if (const int height = TTF_FontHeight(font_); height > 0 && height * 2 < kMeasuringSize) strike_ = height;
}

SdlTypeface::~SdlTypeface() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

void SdlTypeface::useSize(int pixelSize) const {
    if (strike_ == 0 && std::exchange(size_, pixelSize) != pixelSize) TTF_SetFontSize(font_, pixelSize);
}

std::optional<float> SdlTypeface::advance(char32_t character) const {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew && TTF_GlyphIsProvided32(font_, character)) {
        useSize(kMeasuringSize);
        int pixels = 0;
        TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / static_cast<float>(measuringSize());
    }
    return entry->second;
}

std::optional<GlyphImage> SdlTypeface::rasterise(char32_t character, int pixelSize) const {
    useSize(pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font_, character, &left, nullptr, nullptr, &top, nullptr);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255}));
    const auto line = surface ? toImage(*surface) : std::nullopt;
    if (!line) return std::nullopt;
    // The surface is a line of text, enlarged where the glyph reaches behind the pen or above the ascent.
    GlyphImage glyph{*line, std::max(-left, 0), std::max(TTF_FontAscent(font_), top)};
    glyph.isColoured = glyph.hasColours();
    if (strike_ > 0) glyph = glyph.scaled(static_cast<float>(pixelSize) / static_cast<float>(strike_));
    return glyph.trimmed();
}

}  // namespace engine
