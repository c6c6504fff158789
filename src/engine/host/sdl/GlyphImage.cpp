/*
 * Works on the pixels of single glyphs: cropping them to their ink, growing them for an outline
 * and resizing them, with the pen moved along so that the glyph stays in place on its line.
 * Cropping and resizing keep straight alpha, where colour and opacity are independent, while
 * growing gives premultiplied pixels. Growing therefore comes last. Each operation leaves its
 * source as it is and returns a new image.
 */
#include "engine/host/sdl/GlyphImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

Color premultipliedWhite(uint8_t alpha) {
    return {alpha, alpha, alpha, alpha};
}

Color premultiplied(Color color) {
    const auto times = [alpha = color.a](uint8_t channel) {
        // Adding 127 rounds to the nearest: 50 at alpha 100 is 19.6 and gives 5127 / 255 = 20,
        // where plain division would give 19.
        return static_cast<uint8_t>((channel * alpha + 127) / 255);
    };
    return {times(color.r), times(color.g), times(color.b), color.a};
}

// Whether all four direct neighbours are opaque. Pixels on the image's border never count, which
// also keeps the reads inside it. The pixel's own alpha is for the caller to check.
bool isBuried(const Image& image, int x, int y) {
    if (x == 0 || y == 0 || x + 1 == image.width || y + 1 == image.height) return false;
    return std::min({image.at(x - 1, y).a, image.at(x + 1, y).a, image.at(x, y - 1).a, image.at(x, y + 1).a}) == 255;
}

/// The distance of each pixel of a square from its middle, for the brush's discs.
class Distances {
public:
    // One table serves every stamp of a glyph, saving a square root per painted pixel. A reach of
    // 2 gives 5 x 5 entries, with the middle at index 12.
    explicit Distances(int reach) : reach_(reach), side_(2 * reach + 1), distances_(side_ * side_) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                distances_[(dy + reach) * side_ + dx + reach] = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            }
        }
    }
    float at(int dx, int dy) const { return distances_[(dy + reach_) * side_ + dx + reach_]; }

private:
    int reach_;
    int side_;
    std::vector<float> distances_;
};

/// Paints a disc with a soft rim, keeping whatever is already more opaque. Only the rim is rounded: a pixel the disc
/// covers whole is opaque, and one it misses is kept as it is.
void stamp(Image& image, const Distances& distances, int centreX, int centreY, float radius) {
    // A pixel at a distance of exactly the radius gets no cover, so radius 3 reaches 2 pixels, as
    // 2.5 does. The caller must leave that much room around the centre, for nothing is checked
    // here.
    const int reach = static_cast<int>(std::ceil(radius)) - 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        Color* row = &image.at(centreX, centreY + dy);
        for (int dx = -reach; dx <= reach; ++dx) {
            // With radius 2.5, the pixel at (1, 1) is 1.41 away and opaque, the one at (2, 0) has
            // cover 0.5 and alpha 128, and the one at (2, 2), 2.83 away, is missed.
            const float cover = radius - distances.at(dx, dy);
            if (cover <= 0) continue;
            Color& pixel = row[dx];
            if (cover >= 1) {
                pixel = premultipliedWhite(255);
                continue;
            }
            // Rounded, it is more opaque exactly when it reaches half a step over what is there.
            const float alpha = cover * 255;
            if (alpha >= static_cast<float>(pixel.a) + 0.5f) {
                pixel = premultipliedWhite(static_cast<uint8_t>(std::lround(alpha)));
            }
        }
    }
}

}  // namespace

// Right and bottom are exclusive, so 0 for right means that no ink was found. Ink in columns 3 to
// 7 gives a width of 5, and a pen at 2 moves to -1: it may lie outside the image.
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
    GlyphImage result{Image(right - left, bottom - top), penX - left, penY - top, isColoured};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) result.image.at(x - left, y - top) = image.at(x, y);
    }
    return result;
}

// With a radius above 0 only the alpha is used, so even a coloured glyph gives a white silhouette.
// Without one, a coloured glyph keeps its colours, now premultiplied.
GlyphImage GlyphImage::spread(float radius) const {
    // The largest disc has radius + 1 and so reaches ceil(radius) pixels; the one more leaves a
    // clear border. Radius 1.5 gives a reach of 2 and a margin of 3.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    GlyphImage result{Image(image.width + 2 * margin, image.height + 2 * margin), penX + margin, penY + margin};
    if (radius <= 0 && isColoured) {
        result.isColoured = true;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                result.image.at(x + margin, y + margin) = premultiplied(image.at(x, y));
            }
        }
        return result;
    }
    if (radius <= 0) {
        // No disc reaches beyond its own pixel, which keeps its cover: what the stamps below would paint.
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                result.image.at(x + margin, y + margin) = premultipliedWhite(image.at(x, y).a);
            }
        }
        return result;
    }
    // No disc reaches further than the largest, of a pixel covered whole.
    const Distances distances(static_cast<int>(std::ceil(radius + 1)) - 1);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // A pixel that is partly covered lies that much short of the glyph's true edge.
            const float cover = static_cast<float>(image.at(x, y).a) / 255;
            // Without this, a clear pixel would still paint a disc as wide as the radius.
            if (cover == 0) continue;
            // From a buried pixel, one of its opaque neighbours is nearer to any other pixel and
            // covers it at least as well. Following such neighbours ends at a pixel that is
            // stamped or at the target itself, so only the pixel's own place needs painting.
            if (cover == 1 && isBuried(image, x, y)) {
                result.image.at(x + margin, y + margin) = premultipliedWhite(255);
                continue;
            }
            stamp(result.image, distances, x + margin, y + margin, radius + cover);
        }
    }
    return result;
}

// Each new pixel is the average of the source area under it, with partly covered rows and columns
// weighted by their share. No side shrinks below one pixel.
GlyphImage GlyphImage::scaled(float factor) const {
    const auto side = [factor](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * factor))); };
    GlyphImage result{Image(side(image.width), side(image.height)), static_cast<int>(std::lround(penX * factor)),
                      static_cast<int>(std::lround(penY * factor)), isColoured};
    // Taken from the rounded sides rather than from the factor, so that the new pixels span the
    // source exactly. A width of 10 at 0.25 becomes 3, each 3.33 columns wide; the middle one
    // takes columns 3 to 6 with weights 0.67, 1, 1 and 0.67.
    const float sourceX = static_cast<float>(image.width) / static_cast<float>(result.image.width);
    const float sourceY = static_cast<float>(image.height) / static_cast<float>(result.image.height);
    // Summed premultiplied, so that clear pixels lend no colour to the edges.
    for (int y = 0; y < result.image.height; ++y) {
        const float top = static_cast<float>(y) * sourceY;
        const float bottom = top + sourceY;
        for (int x = 0; x < result.image.width; ++x) {
            const float left = static_cast<float>(x) * sourceX;
            const float right = left + sourceX;
            float sum[4] = {};
            float area = 0;
            // The cap at the image's height keeps a rounding error in `bottom` from reading a row
            // past the last.
            for (int row = static_cast<int>(top); row < std::min(image.height, static_cast<int>(std::ceil(bottom)));
                 ++row) {
                const float height = std::min(bottom, row + 1.0f) - std::max(top, static_cast<float>(row));
                for (int column = static_cast<int>(left);
                     column < std::min(image.width, static_cast<int>(std::ceil(right))); ++column) {
                    const float weight = height * (std::min(right, column + 1.0f) - std::max(left, float(column)));
                    const Color pixel = image.at(column, row);
                    const float alpha = weight * pixel.a / 255;
                    sum[0] += alpha * pixel.r;
                    sum[1] += alpha * pixel.g;
                    sum[2] += alpha * pixel.b;
                    sum[3] += alpha;
                    area += weight;
                }
            }
            // Nothing visible lies under this pixel, and the division by the summed alpha below
            // would be by zero.
            if (sum[3] <= 0 || area <= 0) continue;
            const auto channel = [&](float value) {
                return static_cast<uint8_t>(std::clamp(std::lround(value), 0l, 255l));
            };
            // Dividing by the summed alpha makes the colour straight again. Opaque red beside an
            // equal clear area gives red 255 at alpha 128, not a darkened red.
            result.image.at(x, y) = {channel(sum[0] / sum[3]), channel(sum[1] / sum[3]), channel(sum[2] / sum[3]),
                                     channel(sum[3] / area * 255)};
        }
    }
    return result;
}

// Expects straight alpha: there a plain glyph is white even at its soft edges, whereas
// premultiplied edges would pass for grey. Clear pixels are ignored, whatever their channels hold.
bool GlyphImage::hasColours() const {
    return std::ranges::any_of(
        image.pixels, [](Color pixel) { return pixel.a > 0 && (pixel.r != 255 || pixel.g != 255 || pixel.b != 255); });
}

}  // namespace engine
