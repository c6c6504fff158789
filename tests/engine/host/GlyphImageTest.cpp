#include "engine/host/sdl/GlyphImage.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
