#include "engine/host/sdl/GlyphImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A blot with a solid middle, soft edges and a lone faint pixel.
GlyphImage blot() {
    GlyphImage glyph{Image(6, 5), 1, 4};
    const int alphas[5][6] = {{0, 40, 128, 128, 40, 0},
                              {40, 255, 255, 255, 255, 40},
                              {128, 255, 255, 255, 255, 128},
                              {40, 255, 255, 255, 200, 0},
                              {0, 0, 90, 0, 0, 7}};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) glyph.image.at(x, y) = {255, 255, 255, static_cast<uint8_t>(alphas[y][x])};
    }
    return glyph;
}

// Text without an outline takes a shortcut past the brush: it must give what the brush gives at the smallest radius.
TEST(GlyphImageTest, NoOutlineGivesWhatTheSmallestBrushGives) {
    const auto plain = blot().spread(0).trimmed();
    const auto brushed = blot().spread(1e-3f).trimmed();
    ASSERT_TRUE(plain && brushed);
    EXPECT_EQ(plain->penX, brushed->penX);
    EXPECT_EQ(plain->penY, brushed->penY);
    ASSERT_EQ(plain->image.width, brushed->image.width);
    ASSERT_EQ(plain->image.height, brushed->image.height);
    for (size_t i = 0; i < plain->image.pixels.size(); ++i) {
        const Color a = plain->image.pixels[i], b = brushed->image.pixels[i];
        EXPECT_EQ(std::tie(a.r, a.g, a.b, a.a), std::tie(b.r, b.g, b.b, b.a)) << "pixel " << i;
    }
    // Premultiplied white, inside a clear border.
    const GlyphImage grown = blot().spread(0);
    EXPECT_EQ(grown.image.at(0, 0).a, 0);
    EXPECT_EQ(grown.image.at(3, 1).r, 128);
    EXPECT_EQ(grown.image.at(3, 1).a, 128);
}

/// The brush as it is defined: a disc of the radius, grown by the cover of each pixel, around every inked pixel.
Image brushedByDefinition(const GlyphImage& glyph, float radius) {
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    Image result(glyph.image.width + 2 * margin, glyph.image.height + 2 * margin);
    for (int y = 0; y < glyph.image.height; ++y) {
        for (int x = 0; x < glyph.image.width; ++x) {
            const float cover = static_cast<float>(glyph.image.at(x, y).a) / 255;
            if (cover == 0) continue;
            const bool buried = x > 0 && y > 0 && x + 1 < glyph.image.width && y + 1 < glyph.image.height &&
                                std::min({glyph.image.at(x - 1, y).a, glyph.image.at(x + 1, y).a,
                                          glyph.image.at(x, y - 1).a, glyph.image.at(x, y + 1).a}) == 255;
            const float disc = cover == 1 && buried ? 1 : radius + cover;
            const int reach = static_cast<int>(std::ceil(disc)) - 1;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const float inside =
                        std::clamp(disc - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                    Color& pixel = result.at(x + margin + dx, y + margin + dy);
                    const auto alpha = std::max(pixel.a, static_cast<uint8_t>(std::lround(inside * 255)));
                    pixel = {alpha, alpha, alpha, alpha};
                }
            }
        }
    }
    return result;
}

// An outline is made for each glyph of outlined text as it is first drawn: the quick brush must paint what the
// definition paints, to the pixel, at every radius the text styles use and between them.
TEST(GlyphImageTest, TheBrushPaintsWhatItsDefinitionPaints) {
    // A stroke of a glyph: a solid bar with soft edges, a diagonal and a lone faint pixel beside.
    GlyphImage stroke{Image(14, 11), 2, 9};
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 14; ++x) {
            const int onBar = (y >= 3 && y <= 5 && x >= 1 && x <= 11) ? 255 : (y == 2 || y == 6) && x > 1 ? 110 : 0;
            const int onSlant = std::abs(x - y) == 0 ? 255 : std::abs(x - y) == 1 ? 60 : 0;
            stroke.image.at(x, y).a = static_cast<uint8_t>(std::max(onBar, onSlant));
        }
    }
    stroke.image.at(13, 10).a = 3;
    for (const GlyphImage& glyph : {blot(), stroke}) {
        for (const float radius : {0.25f, 0.5f, 1.0f, 1.3f, 2.0f, 2.75f, 3.0f, 4.5f, 8.0f}) {
            const GlyphImage grown = glyph.spread(radius);
            const Image expected = brushedByDefinition(glyph, radius);
            ASSERT_EQ(grown.image.width, expected.width);
            ASSERT_EQ(grown.image.height, expected.height);
            size_t differing = 0;
            for (size_t i = 0; i < expected.pixels.size(); ++i) {
                const Color a = grown.image.pixels[i], b = expected.pixels[i];
                differing += std::tie(a.r, a.g, a.b, a.a) != std::tie(b.r, b.g, b.b, b.a);
            }
            EXPECT_EQ(differing, 0U) << "radius " << radius;
        }
    }
}

}  // namespace
}  // namespace engine
