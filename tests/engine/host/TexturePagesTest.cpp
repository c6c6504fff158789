#include "engine/host/sdl/TexturePages.h"

#include <gtest/gtest.h>

#include <ranges>
#include <vector>

namespace engine {
namespace {

Uint32 offscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SDL_INIT_VIDEO;
}

bool overlap(const SDL_Rect& first, const SDL_Rect& second) {
    return SDL_HasIntersection(&first, &second) == SDL_TRUE;
}

class TexturePagesTest : public testing::Test {
protected:
    /// What a slot holds on its page, its border included, copied out pixel for pixel.
    Image outerPixels(const TexturePages::Slot& slot) {
        const SDL_Rect outer = slot.outer();
        const SdlPointer<SDL_Texture> target = createTarget(*renderer, outer.w, outer.h);
        SDL_SetRenderTarget(renderer.get(), target.get());
        SDL_SetTextureBlendMode(slot.texture(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(slot.texture(), SDL_ScaleModeNearest);
        const SDL_Rect whole{0, 0, outer.w, outer.h};
        SDL_RenderCopy(renderer.get(), slot.texture(), &outer, &whole);
        Image image(outer.w, outer.h);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.bytesPerRow());
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return image;
    }

    /// Every slot taken within its page, and no two of one page overlapping, borders included.
    void expectApart(const std::vector<TexturePages::Slot>& slots) {
        const SDL_Rect page{0, 0, pages.width(), pages.height()};
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]) continue;
            const SDL_Rect outer = slots[i].outer();
            SDL_Rect within;
            ASSERT_TRUE(SDL_IntersectRect(&page, &outer, &within) && SDL_RectEquals(&within, &outer));
            for (size_t j = 0; j < i; ++j) {
                const bool samePage = slots[i].texture() == slots[j].texture();
                ASSERT_FALSE(samePage && overlap(slots[i].outer(), slots[j].outer())) << i << " and " << j;
            }
        }
    }

    SdlSubsystem video{offscreenVideo()};
    SdlPointer<SDL_Window> window{require(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN))};
    SdlPointer<SDL_Renderer> renderer{require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))};
    TexturePages pages{*renderer};
};

TEST_F(TexturePagesTest, APictureLiesWithinABorderOfItsOwnEdgePixels) {
    Image image(3, 2);
    const Color colours[] = {Color::hex(0xff0000), Color::hex(0x00ff00),      Color::hex(0x0000ff),
                             Color::hex(0xffff00), Color::hex(0x00ffff, 128), Color::hex(0xff00ff, 0)};
    std::copy(std::begin(colours), std::end(colours), image.pixels.begin());
    const TexturePages::Slot slot = pages.reserve(3, 2);
    ASSERT_TRUE(slot);
    pages.upload(slot, image);

    const Image framed = outerPixels(slot);
    ASSERT_EQ(framed.width, 3 + 2 * TexturePages::kBorder);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            const Color wanted =
                image.at(std::clamp(x - TexturePages::kBorder, 0, 2), std::clamp(y - TexturePages::kBorder, 0, 1));
            EXPECT_EQ(framed.at(x, y), wanted) << x << "," << y;
        }
    }
    const auto across = static_cast<float>(pages.width()), up = static_cast<float>(pages.height());
    EXPECT_EQ(slot.uv(), (Rect{{slot.place().x / across, slot.place().y / up}, {3 / across, 2 / up}}));

    // The next one on the shelf keeps clear of this one's border, and is drawn from the same page.
    const TexturePages::Slot next = pages.reserve(5, 2);
    EXPECT_EQ(next.texture(), slot.texture());
    EXPECT_FALSE(overlap(next.outer(), slot.outer()));
    pages.upload(next, Image(5, 2, Color::white()));
    EXPECT_EQ(outerPixels(slot).pixels, framed.pixels);
}

TEST_F(TexturePagesTest, AFullPageOpensAnotherAndRoomGivenBackIsTakenAgain) {
    std::vector<TexturePages::Slot> slots;
    // Pictures of many sizes share the first page.
    for (int i = 0; i < 200; ++i) slots.push_back(pages.reserve(8 + i % 37, 6 + i * 7 % 53));
    EXPECT_EQ(pages.pageCount(), 1);
    expectApart(slots);
    slots.clear();
    EXPECT_EQ(pages.pageCount(), 0);

    // Four to a shelf and four shelves to a page: the seventeenth opens a second page.
    const int wide = pages.width() / 4 - 12, high = (pages.height() - 8) / 4 - 12;
    for (int i = 0; i < 17; ++i) slots.push_back(pages.reserve(wide, high));
    EXPECT_EQ(pages.pageCount(), 2);
    expectApart(slots);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(slots[i].texture(), slots[0].texture());
    EXPECT_NE(slots[16].texture(), slots[0].texture());

    // A place given back on the first page is where the next of its size goes.
    const SDL_Rect freed = slots[5].place();
    slots[5] = {};
    slots[5] = pages.reserve(wide, high);
    EXPECT_EQ(slots[5].texture(), slots[0].texture());
    EXPECT_TRUE(SDL_RectEquals(&slots[5].place(), &freed));

    // Two emptied shelves side by side become one, which a taller picture then takes.
    const int top = slots[4].place().y;
    for (int i = 4; i < 12; ++i) slots[i] = {};
    slots.push_back(pages.reserve(wide, 2 * high));
    EXPECT_EQ(slots.back().texture(), slots[0].texture());
    EXPECT_EQ(slots.back().place().y, top);
    expectApart(slots);

    // The second page goes with its last picture.
    slots[16] = {};
    EXPECT_EQ(pages.pageCount(), 1);
    EXPECT_FALSE(pages.reserve(pages.width() + 1, 1));
    EXPECT_FALSE(pages.reserve(1, pages.height() + 1));
}

// Once a page has no room below its shelves, a picture goes on a taller shelf with room before another page is made:
// pages are large, and each costs all of its memory once pictures fill it.
TEST_F(TexturePagesTest, AFullPagePutsAPictureOnATallerShelfBeforeItOpensAnother) {
    std::vector<TexturePages::Slot> slots;
    // A shelf each, with some room left across it; under the page's white, four shelves of 504 rows leave 28 below.
    ASSERT_EQ(pages.height(), 2048);
    const int high = 500;
    for (int i = 0; i < 4; ++i) slots.push_back(pages.reserve(pages.width() - 200, high));
    ASSERT_EQ(pages.pageCount(), 1);
    // Too tall for the rows left below, and far lower than the shelves.
    slots.push_back(pages.reserve(40, 40));
    EXPECT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(slots.back().texture(), slots[0].texture());
    expectApart(slots);
    // One that no shelf has room for still opens another.
    slots.push_back(pages.reserve(pages.width() - 8, high));
    EXPECT_EQ(pages.pageCount(), 2);
    expectApart(slots);
}

// An emptied shelf that a lower picture takes is cut, and what is left of it becomes a shelf of its own, however the
// list of shelves has to grow for it.
TEST_F(TexturePagesTest, AnEmptiedShelfCutForALowerPictureKeepsThePlacesApart) {
    std::vector<TexturePages::Slot> slots;
    for (const int high : {98, 8, 28}) slots.push_back(pages.reserve(10, high));
    slots[0] = {};
    slots.push_back(pages.reserve(10, 50));
    slots.push_back(pages.reserve(10, 40));
    for (const auto& slot : slots | std::views::drop(1)) EXPECT_TRUE(slot);
    expectApart(slots);
}

TEST_F(TexturePagesTest, OnlySmallPicturesShareAndThePagesWhiteIsWhite) {
    EXPECT_TRUE(pages.fits(64, 64));
    EXPECT_FALSE(pages.fits(640, 64));
    EXPECT_FALSE(TexturePages(*renderer, 0).fits(1, 1));

    const TexturePages::Slot slot = pages.reserve(1, 1);
    const Vec2* white = pages.whiteOn(slot.texture());
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(pages.whiteOn(nullptr), nullptr);
    // The texel on either side of the point, in both directions, is white.
    const SdlPointer<SDL_Texture> target = createTarget(*renderer, 2, 2);
    SDL_SetRenderTarget(renderer.get(), target.get());
    SDL_SetTextureBlendMode(slot.texture(), SDL_BLENDMODE_NONE);
    const SDL_Rect around{static_cast<int>(white->x * static_cast<float>(pages.width())) - 1,
                          static_cast<int>(white->y * static_cast<float>(pages.height())) - 1, 2, 2};
    SDL_RenderCopy(renderer.get(), slot.texture(), &around, nullptr);
    Image image(2, 2);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.bytesPerRow());
    for (const Color pixel : image.pixels) EXPECT_EQ(pixel, Color::white());
}

}  // namespace
}  // namespace engine
