#include "engine/host/sdl/GlyphImage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color premultipliedWhite(uint8_t alpha) {
    return {alpha, alpha, alpha, alpha};
}

bool isBuried(const Image& image, int x, int y) {
    if (x == 0 || y == 0 || x + 1 == image.width || y + 1 == image.height) return false;
    return std::min({image.at(x - 1, y).a, image.at(x + 1, y).a, image.at(x, y - 1).a, image.at(x, y + 1).a}) == 255;
}

/// Paints a disc with a soft rim, keeping whatever is already more opaque.
void stamp(Image& image, int centreX, int centreY, float radius) {
    const int reach = static_cast<int>(std::ceil(radius)) - 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float cover = std::clamp(radius - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            Color& pixel = image.at(centreX + dx, centreY + dy);
            pixel = premultipliedWhite(std::max(pixel.a, static_cast<uint8_t>(std::lround(cover * 255))));
        }
    }
}

}  // namespace

std::optional<GlyphImage> GlyphImage::trimmed() const {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return std::nullopt;
    GlyphImage result{Image(right - left, bottom - top), penX - left, penY - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) result.image.at(x - left, y - top) = image.at(x, y);
    }
    return result;
}

GlyphImage GlyphImage::spread(float radius) const {
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    GlyphImage result{Image(image.width + 2 * margin, image.height + 2 * margin), penX + margin, penY + margin};
    if (radius <= 0) {
        // No disc reaches beyond its own pixel, which keeps its cover: what the stamps below would paint.
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                result.image.at(x + margin, y + margin) = premultipliedWhite(image.at(x, y).a);
            }
        }
        return result;
    }
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // A pixel that is partly covered lies that much short of the glyph's true edge.
            const float cover = static_cast<float>(image.at(x, y).a) / 255;
            if (cover == 0) continue;
            stamp(result.image, x + margin, y + margin, cover == 1 && isBuried(image, x, y) ? 1 : radius + cover);
        }
    }
    return result;
}

}  // namespace engine
