/*
 * Holds a picture as one block of colors without gaps between rows, so it can be handed to SDL
 * with bytesPerRow as its pitch.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory, row by row from the top.
struct Image {
    Image(int width, int height, Color fill = Color::black(0))
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    static std::optional<Image> decode(std::string_view encoded);
    bool savePng(const std::filesystem::path& path) const;

    // Row y starts at y * width: in an image 4 wide, pixel (1, 2) is number 9. Both coordinates
    // must lie within the image.
    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Color)); }

    int width;
    int height;
    std::vector<Color> pixels;
};

}  // namespace engine
