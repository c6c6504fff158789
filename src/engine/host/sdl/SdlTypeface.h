#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/host/sdl/GlyphImage.h"
#include "engine/scene/TrueTypeFont.h"

namespace engine {

class SdlTypeface final : public Typeface {
public:
    explicit SdlTypeface(std::string bytes);
    /// Reads the file a part at a time, as glyphs are needed.
    explicit SdlTypeface(const std::filesystem::path& path);
    SdlTypeface(const SdlTypeface&) = delete;
    SdlTypeface& operator=(const SdlTypeface&) = delete;
    ~SdlTypeface() override;

    bool isOpen() const { return font_ != nullptr; }
    std::optional<float> advance(char32_t character) const override;
    /// Nothing for a character without ink. A face of coloured pictures, such as emoji, keeps their colours.
    std::optional<GlyphImage> rasterise(char32_t character, int pixelSize) const;

private:
    void open(SDL_RWops* source);
    void useSize(int pixelSize) const;
    /// The size at which the face measures; for a face of pictures, the height of its pictures' line.
    int measuringSize() const { return strike_ > 0 ? strike_ : kMeasuringSize; }

    /// So large that whole pixels measure finely. A text then takes the same room on every display.
    static constexpr int kMeasuringSize = 1000;

    /// Empty for a font read from its file.
    std::string bytes_;
    TTF_Font* font_ = nullptr;
    mutable int size_;
    /// A face of pictures comes in one size, which it keeps whatever size is asked; 0 for outlines.
    int strike_ = 0;
    mutable std::unordered_map<char32_t, std::optional<float>> advances_;
};

}  // namespace engine
