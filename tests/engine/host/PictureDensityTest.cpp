#include "engine/scene/AssetCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

constexpr Color kRed = Color::hex(0xff0000), kGreen = Color::hex(0x00ff00), kBlue = Color::hex(0x0000ff);
constexpr Vec2 kSpot{100, 100};

struct Display {
    Size pixels;
    int density;
};

void PrintTo(const Display& display, std::ostream* out) {
    *out << fmt::format("{}x{} at {}x", display.pixels.width, display.pixels.height, display.density);
}

/// What a window of each width reads: the plain pictures up to one pixel to the point, the sharp ones above.
class PictureDensityTest : public StageTest, public testing::WithParamInterface<Display> {
protected:
    PictureDensityTest() : StageTest(GetParam().pixels) {}

    /// A square of `points` a side at `density`, its left half in one colour and its right in another.
    void writePicture(const std::string& name, int points, int density, Color left, Color right) {
        const int side = points * density;
        Image image(side, side, left);
        for (int y = 0; y < side; ++y) std::fill_n(&image.at(side / 2, y), side / 2, right);
        writeImage(name, image);
    }
    Sprite& place(Picture picture, Vec2 at) {
        auto& sprite = scene().add<Sprite>();
        sprite.setPicture(std::move(picture)).setPosition(at);
        return sprite;
    }
    /// The colour of what is drawn at 1 point in from a sprite's left and right edges.
    std::pair<Color, Color> edgesOf(const Sprite& sprite) {
        const Rect box = sprite.worldBox();
        return {colorAt({box.left() + 1, box.center().y}), colorAt({box.right() - 1, box.center().y})};
    }
};

TEST_P(PictureDensityTest, APictureIsReadAtTheDisplaysDensityAndKeepsItsSizeInPoints) {
    writePicture("seal.png", 40, 1, kRed, kRed);
    writePicture("seal@2x.png", 40, 2, kGreen, kBlue);
    writePicture("plain.png", 30, 1, kBlue, kRed);

    const Sprite& seal = place(Picture::fromFile("seal.png"), kSpot);
    const Sprite& plain = place(Picture::fromFile("plain.png"), {300, 300});

    const bool sharp = GetParam().density == 2;
    EXPECT_EQ(seal.size(), Size(40, 40));
    EXPECT_EQ(seal.picture().texture->path(), sharp ? "seal@2x.png" : "seal.png");
    EXPECT_EQ(edgesOf(seal), sharp ? std::pair(kGreen, kBlue) : std::pair(kRed, kRed));
    // Without a sharp file the plain one serves, and that is no miss.
    EXPECT_EQ(plain.size(), Size(30, 30));
    EXPECT_EQ(plain.picture().texture->density(), 1);
    EXPECT_EQ(edgesOf(plain), std::pair(kBlue, kRed));
    EXPECT_TRUE(log.takeFaults().empty());
}

TEST_P(PictureDensityTest, ASheetsFramesKeepTheirRectanglesInPoints) {
    writePicture("flags.png", 40, 1, kRed, kRed);
    writePicture("flags@2x.png", 40, 2, kGreen, kBlue);
    writeFile("flags.sheet.json",
              R"({"image": "flags.png", "frames": {"left.png": [0, 0, 20, 40], "right.png": [20, 0, 20, 40]}})");
    loadSpriteSheet("flags.sheet.json");

    const Sprite& left = place(Picture::fromFrame("left.png"), kSpot);
    const Sprite& right = place(Picture::fromFrame("right.png"), {200, 100});

    const bool sharp = GetParam().density == 2;
    EXPECT_EQ(right.size(), Size(20, 40));
    EXPECT_EQ(edgesOf(left), sharp ? std::pair(kGreen, kGreen) : std::pair(kRed, kRed));
    EXPECT_EQ(edgesOf(right), sharp ? std::pair(kBlue, kBlue) : std::pair(kRed, kRed));
}

// An update that brings a new plain picture, and no sharp one, must not leave the packaged sharp one on show.
TEST_P(PictureDensityTest, ASharpFileFoundAfterThePlainOneIsPassedOver) {
    ASSERT_TRUE(files().exists("kit/arrow@2x.png")) << "the baked content has no sharp pictures";
    writePicture("res/kit/arrow.png", 20, 1, kRed, kRed);
    writePicture("res/later@2x.png", 20, 2, kGreen, kGreen);
    writePicture("later.png", 20, 1, kRed, kRed);

    for (const char* name : {"kit/arrow.png", "later.png"}) {
        Sprite& sprite = place(Picture::fromFile(name), kSpot);
        EXPECT_EQ(sprite.picture().texture->density(), 1) << name;
        EXPECT_EQ(edgesOf(sprite), std::pair(kRed, kRed)) << name;
        sprite.removeFromParent();
    }
}

// A screen that looks up a frame of a sheet that it loaded before the window was resized still finds it.
TEST_P(PictureDensityTest, ResizingAcrossOnePixelToThePointChangesTheSetForWhatIsReadNext) {
    writePicture("seal.png", 40, 1, kRed, kRed);
    writePicture("seal@2x.png", 40, 2, kGreen, kGreen);
    writeFile("seal.sheet.json", R"({"image": "seal.png", "frames": {"half.png": [0, 0, 20, 40]}})");
    loadSpriteSheet("seal.sheet.json");
    const int other = 3 - GetParam().density;

    assets().setPixelScale(other == 2 ? 1.5f : 1.0f);

    EXPECT_EQ(assets().pictureDensity(), other);
    EXPECT_EQ(Texture::load("seal.png")->density(), other);
    ASSERT_TRUE(Picture::hasFrame("half.png"));
    EXPECT_EQ(Picture::fromFrame("half.png").texture->density(), GetParam().density);
    assets().setPixelScale(GetParam().density == 2 ? 1.5f : 1.0f);
    EXPECT_EQ(Texture::load("seal.png"), Picture::fromFrame("half.png").texture) << "read once for each density";
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureDensityTest,
                         testing::Values(Display{{640, 960}, 1}, Display{{1280, 1920}, 2}, Display{{1080, 1920}, 2}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.pixels.width, info.param.pixels.height);
                         });

}  // namespace
}  // namespace engine
