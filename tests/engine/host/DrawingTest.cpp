#include <SDL2/SDL.h>

#include "engine/base/Text.h"
#include "engine/host/Viewport.h"
#include "engine/host/sdl/SdlCanvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Polygon.h"
#include "engine/scene/Preloader.h"
#include "engine/scene/ProgressSprite.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = Color::hex(0xff0000), kGreen = Color::hex(0x00ff00), kBlue = Color::hex(0x0000ff);
constexpr Color kBlack = Color::black();
constexpr Vec2 kSpot{100, 100};
constexpr Size kPixels{960, 1440};

MATCHER_P(IsAbout, rgb, "") {
    const Color wanted = Color::hex(rgb);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 2;
}

Uint32 offscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SDL_INIT_VIDEO;
}

/// A canvas of its own on an unseen renderer, so that a frame can be drawn with or without the preparing walk.
struct Darkroom {
    explicit Darkroom(int largestShared = TexturePages::kLargestShared)
        : window(require(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN))),
          renderer(require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))),
          target(createTarget(*renderer, static_cast<int>(kPixels.width), static_cast<int>(kPixels.height))),
          canvas(*renderer, largestShared) {
        SDL_SetRenderTarget(renderer.get(), target.get());
    }

    Image shootScene() {
        return shoot([](Canvas& canvas) { director().draw(canvas); });
    }
    uint64_t batchesOfAFrame() {
        const uint64_t before = canvas.batchCount();
        shootScene();
        return canvas.batchCount() - before;
    }
    template <class Draw>
    Image shoot(Draw draw) {
        canvas.beginFrame(Viewport(director().screenSize(), kPixels));
        draw(canvas);
        canvas.endFrame();
        Image image(static_cast<int>(kPixels.width), static_cast<int>(kPixels.height));
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.bytesPerRow());
        return image;
    }
    Color colorAt(const Image& image, Vec2 point) const {
        const float scale = kPixels.width / director().screenSize().width;
        return image.at(static_cast<int>(point.x * scale), image.height - 1 - static_cast<int>(point.y * scale));
    }

    SdlSubsystem video{offscreenVideo()};
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SdlPointer<SDL_Texture> target;
    SdlCanvas canvas;
};

/// On a display of one and a half pixels to the point, so that mixing the two up shows.
class DrawingTest : public StageTest {
protected:
    DrawingTest() : StageTest(kPixels) {}

    /// 40 points square, in two colours side by side.
    std::string picture(Color left, Color right) {
        Image image(40, 40, left);
        for (int y = 0; y < 40; ++y) std::fill_n(&image.at(20, y), 20, right);
        std::string name = fmt::format("{}.png", ++pictureCount_);
        writeImage(name, image);
        return name;
    }
    Sprite& sprite(Color left, Color right) {
        auto& made = scene().add<Sprite>(picture(left, right));
        made.setPosition(kSpot);
        return made;
    }

private:
    int pictureCount_ = 0;
};

TEST_F(DrawingTest, DrawsByZWithNegativeBehindTheParent) {
    auto& parent = scene().add<ColorLayer>(kGreen, Size{100, 100});
    parent.addAt<ColorLayer>(1, kBlue, Size{20, 20});
    Node& second = parent.add<ColorLayer>(Color::white(), Size{40, 40});
    parent.addAt<ColorLayer>(-1, kRed);
    EXPECT_THAT((std::array{colorAt({0, 0}), colorAt({30, 30}), colorAt({70, 70}), colorAt({639.5, 959.5})}),
                ElementsAre(kBlue, Color::white(), kGreen, kRed));
    second.setZ(1);
    EXPECT_EQ(colorAt({10, 10}), Color::white());
}

TEST_F(DrawingTest, OpacityPassesOnOnlyWhereAskedAndAFlipNever) {
    Sprite& parent = sprite(kRed, kGreen);
    parent.add<Node>().add<ColorLayer>(kBlue, Size{10, 10});
    parent.setFlipped(true).setOpacity(128);
    EXPECT_THAT(colorAt({90, 110}), IsAbout(0x008000));
    EXPECT_EQ(colorAt({85, 85}), kBlue);
    parent.setCascadeOpacity(true);
    EXPECT_THAT(colorAt({85, 85}), IsAbout(0x004080));
}

TEST_F(DrawingTest, TheGreysKeepTransparencyAndLightAddsUp) {
    scene().add<ColorLayer>(Color::hex(0x000040));
    Sprite& shown = sprite(kRed, Color::hex(0xffffff, 0));
    shown.setGrey(Grey::Bright).setColor(kGreen).setOpacity(10);
    EXPECT_THAT(colorAt({90, 100}), IsAbout(0x666666));
    EXPECT_THAT(colorAt({110, 100}), IsAbout(0x000040));

    shown.setGrey(Grey::Dim).setColor(Color::white()).setOpacity(255);
    EXPECT_THAT(colorAt({90, 100}), IsAbout(0x2d2d2d));
    shown.setGrey(Grey::None).setBlend(Blend::Additive).setOpacity(128);
    EXPECT_THAT(colorAt({90, 100}), IsAbout(0x800040));
}

TEST_F(DrawingTest, TheColourOfClearPixelsLeavesNoFringe) {
    sprite(kRed, Color::hex(0x00ff00, 0)).setScale(20);
    const Color edge = colorAt(kSpot);
    EXPECT_NEAR(edge.r, 128, 16);
    EXPECT_EQ(edge.g, 0);
}

TEST_F(DrawingTest, ClipsNest) {
    Node& outer = scene().add<Node>(Size{100, 100}).setClipping(true).setPosition(kSpot);
    Node& inner = outer.add<Node>(Size{100, 100}).setClipping(true).setPosition({50, 50});
    inner.add<ColorLayer>(kRed).setPosition({-200, -200});
    outer.add<Node>(Size{10, 10}).setClipping(true).setPosition({300, 0}).add<ColorLayer>(kGreen).setX(-400);
    scene().add<ColorLayer>(kBlue, Size{10, 10});

    EXPECT_THAT((std::array{colorAt({151, 199}), colorAt({149, 175}), colorAt({175, 201}), colorAt({5, 5})}),
                ElementsAre(kRed, kBlack, kBlack, kBlue));
}

TEST_F(DrawingTest, AStencilCutsAboveItsThresholdAndFollowsItsShape) {
    scene().add<ColorLayer>(kRed);
    const std::string hole = picture(Color::black(200), Color::black(60));
    for (const auto& [threshold, faintHalf] : {std::pair{0.5f, 0x7f0000}, {0.0f, 0xff0000}}) {
        auto& clip = scene().add<StencilClip>(threshold);
        Node& shape = clip.addShape<Sprite>(hole).setPosition(kSpot);
        clip.add<ColorLayer>(Color::black(128));
        EXPECT_EQ(colorAt({90, 100}), kRed);
        EXPECT_THAT(colorAt({110, 100}), IsAbout(faintHalf));

        shape.runAction(act::spawn({act::moveTo(0.1, {400, 700}), act::scaleTo(0.1, 5)}));
        advance(0.1);
        EXPECT_THAT(colorAt({90, 100}), IsAbout(0x7f0000));
        EXPECT_EQ(colorAt({320, 780}), kRed);
        clip.removeFromParent();
    }
}

TEST_F(DrawingTest, NineSliceBordersKeepTheirSize) {
    sprite(kRed, kGreen).setNineSlice({25, 5, 5, 5}).setSize({400, 40}).setAnchor(anchor::kLeft);
    EXPECT_THAT((std::array{colorAt({117, 100}), colorAt({123, 100}), colorAt({497, 100})}),
                ElementsAre(kRed, kGreen, kGreen));
}

TEST_F(DrawingTest, AProgressSpriteIsCutAndNotSqueezed) {
    auto& progress = scene().add<ProgressSprite>(picture(kRed, kGreen));
    progress.setPosition(kSpot).runAction(act::progressTo(1, 100));
    advance(0.75);
    EXPECT_THAT((std::array{colorAt({98, 100}), colorAt({108, 100}), colorAt({112, 100})}),
                ElementsAre(kRed, kGreen, kBlack));
    progress.setSweep(ProgressSprite::Sweep::Clockwise);
    EXPECT_THAT((std::array{colorAt({118, 118}), colorAt({82, 82}), colorAt({90, 110})}),
                ElementsAre(kGreen, kRed, kBlack));
}

TEST_F(DrawingTest, APolygonIsFilledAndOutlined) {
    scene().add<Polygon>().addShape({{0, 0}, {0, 100}, {100, 0}}, kRed, kGreen, 6).setPosition(kSpot);
    EXPECT_THAT((std::array{colorAt({120, 120}), colorAt({150, 150}), colorAt({160, 160})}),
                ElementsAre(kRed, kGreen, kBlack));
}

TEST_F(DrawingTest, PixelsAreReadOnlyWhenDrawnAndSurviveAPurge) {
    sprite(kRed, kRed);
    writeFile("cut.png", files().read("1.png")->substr(0, 40));
    EXPECT_EQ(scene().add<Sprite>("cut.png").size(), Size(40, 40));
    scene().add<Sprite>("absent.png");
    EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("absent.png")));

    purgeCaches();
    EXPECT_EQ(colorAt(kSpot), kRed);
    EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("cut.png")));
}

// The glyphs are packed into pages of limited size: the largest glyph with the widest outline fits one, and what does
// not fit on one page goes on to the next.
TEST_F(DrawingTest, GlyphsOfEverySizeAreDrawnHoweverManyPagesTheyTake) {
    useFullFont();
    auto& largest = scene().add<Label>("■", "", 400);
    largest.setOutline(kRed, 40).setColor(kGreen).setPosition({320, 480});
    EXPECT_EQ(colorAt({320, 480}), kGreen);
    EXPECT_EQ(colorAt({320 + 170, 480}), kRed);
    largest.removeFromParent();

    std::vector<Label*> squares;
    for (int size = 60; size < 100; ++size) {
        const int column = (size - 60) % 5, row = (size - 60) / 5;
        auto& square = scene().add<Label>("■", "", static_cast<float>(size));
        square.setColor(kBlue).setPosition(
            {60 + 110.0f * static_cast<float>(column), 60 + 110.0f * static_cast<float>(row)});
        squares.push_back(&square);
    }
    for (const Label* square : squares) EXPECT_EQ(colorAt(square->position()), kBlue) << square->fontSize();
}

// What the glyphs take is bounded: those of texts that have gone are let go of once the bound is passed, the oldest
// first, so that a window that has shown many screens does not keep their glyphs on pages that the next one's pictures
// need; those that the last frame drew stay, and every text is drawn as a canvas that never had the others draws it.
TEST_F(DrawingTest, TheGlyphsOfTextsThatWentGoBeyondTheBoundAndThoseInViewStay) {
    useFullFont();
    // Five characters of 180 pixels a row: eight rows take some 1,000,000 pixels of the pages, which with the two rows
    // that stay pass the bound at this scale.
    auto rows = [next = char32_t{0x4e00}]() mutable {
        std::vector<std::string> texts;
        for (int row = 0; row < 8; ++row) {
            std::u32string text;
            for (int i = 0; i < 5; ++i) text += next++;
            texts.push_back(encodeUtf8(text));
        }
        return texts;
    };
    const auto show = [&](const std::vector<std::string>& texts, float x) {
        std::vector<Label*> labels;
        for (size_t row = 0; row < texts.size(); ++row) {
            auto& label = scene().add<Label>(texts[row], "", 120);
            label.setColor(kBlue).setAnchor({0, 0.5f}).setPosition({x, 130 + 100.0f * static_cast<float>(row)});
            labels.push_back(&label);
        }
        return labels;
    };
    Darkroom room;
    const std::vector<Label*> stays = show({"一二三四五", "六七八九十"}, 20);
    for (int screen = 0; screen < 6; ++screen) {
        const std::vector<Label*> labels = show(rows(), 20);
        room.shootScene();
        // Over the bound with everything in view, nothing is let go of, nor made again.
        const uint64_t made = room.canvas.glyphsMadeWhileDrawing();
        room.shootScene();
        EXPECT_GT(room.canvas.glyphArea(), room.canvas.glyphAreaKept()) << screen;
        EXPECT_EQ(room.canvas.glyphsMadeWhileDrawing(), made) << screen;
        for (Label* label : labels) label->removeFromParent();
        // Those of the frame before stay through the next one, and go after it.
        room.shootScene();
        EXPECT_GT(room.canvas.glyphArea(), room.canvas.glyphAreaKept()) << screen;
        room.shootScene();
        EXPECT_LE(room.canvas.glyphArea(), room.canvas.glyphAreaKept()) << screen;
    }
    // The texts in view kept their glyphs, and all draw as on a canvas of their own.
    const long kept = room.canvas.glyphArea();
    const Image drawn = room.shootScene();
    EXPECT_EQ(room.canvas.glyphArea(), kept);
    Darkroom fresh;
    EXPECT_TRUE(drawn.pixels == fresh.shootScene().pixels);
    show(rows(), 20);
    for (Label* label : stays) label->removeFromParent();
    EXPECT_TRUE(room.shootScene().pixels == fresh.shootScene().pixels);
}

TEST_F(DrawingTest, APictureDecodedAheadIsDrawnAsItWouldHaveBeen) {
    const std::string ahead = picture(kRed, Color::hex(0x00ff00, 128));
    scene().add<Preloader>(std::set{ahead});
    step();
    scene().add<Sprite>(ahead).setPosition(kSpot);
    EXPECT_EQ(colorAt({90, 100}), kRed);
    EXPECT_THAT(colorAt({110, 100}), IsAbout(0x008000));
    // A hidden tree's sprites are decoded in their greys, each a copy of its own.
    Node& soon = scene().add<Node>();
    soon.hide();
    soon.add<Sprite>(ahead).setGrey(Grey::Dim).setPosition({300, 100});
    scene().add<Preloader>(soon);
    colorAt({0, 0});
    soon.show();
    EXPECT_THAT(colorAt({290, 100}), IsAbout(0x2d2d2d));
    EXPECT_EQ(colorAt({90, 100}), kRed);

    // One that is let go of before it is drawn, while it may still be decoding, leaves nothing behind.
    const std::string dropped = picture(kBlue, kBlue);
    Node& goes = scene().add<Preloader>(std::set{dropped});
    colorAt({0, 0});
    goes.removeFromParent();
    purgeCaches();
    step();
    scene().add<Sprite>(dropped).setPosition({500, 100});
    EXPECT_EQ(colorAt({500, 100}), kBlue);
}

TEST_F(DrawingTest, WhatIsDrawnAfterTheWalkIsWhatTheDrawingAloneGives) {
    useFullFont();
    scene().add<ColorLayer>(Color::hex(0x203040));
    scene().add<Sprite>(picture(kRed, Color::hex(0x00ff00, 128))).setPosition({100, 100});
    scene().add<Sprite>(picture(Color::hex(0x3070c0), Color::hex(0xe0a020))).setGrey(Grey::Dim).setPosition({200, 100});
    auto& stencil = scene().add<StencilClip>(0.5f);
    stencil.addShape<Sprite>(picture(Color::black(200), Color::black(60))).setPosition({300, 300}).setScale(3);
    stencil.add<ColorLayer>(Color::hex(0x808080, 128));
    auto& caption = scene().add<Label>("桃花戰旗", "", 30);
    caption.setOutline(Color::hex(0x1d1626), 2).setPosition({320, 600}).setScale(1.3f);

    Darkroom prepared;
    const Image withWalk = prepared.shoot([&](Canvas& canvas) {
        ASSERT_TRUE(canvas.beginPreparing(true));
        Renderer(canvas).draw(scene());
        canvas.endPreparing();
        // The plain picture, the grey one and the stencil's shape, each in its variant, are under way already.
        EXPECT_EQ(prepared.canvas.textureCopies(), 3);
        Renderer(canvas).draw(scene());
    });
    // The drawing made no copy of its own: each was begun in the variant that it draws.
    EXPECT_EQ(prepared.canvas.textureCopies(), 3);
    Darkroom plain;
    const Image drawingAlone = plain.shoot([&](Canvas& canvas) { Renderer(canvas).draw(scene()); });
    EXPECT_EQ(plain.canvas.textureCopies(), 3);
    EXPECT_TRUE(withWalk.pixels == drawingAlone.pixels);
    // The red half under the stencil's veil: the picture is there in both.
    EXPECT_EQ(plain.colorAt(withWalk, {90, 100}), Color::hex(0xbf4040));
}

TEST_F(DrawingTest, AQuadFarOutsideItsClipIsNotDecodedAndAMissOfTheCounterStillDraws) {
    Node& window = scene().add<Node>();
    window.setSize({200, 200}).setClipping(true);
    window.add<Sprite>(picture(kRed, kRed)).setPosition({100, 100});
    Sprite& away = window.add<Sprite>(picture(kBlue, kBlue));
    away.setPosition({500, 100});
    // Within the clip's own width of it, as a row or a page that is about to slide in.
    Sprite& near = window.add<Sprite>(picture(kGreen, kGreen));
    near.setPosition({330, 100});

    Darkroom room;
    const auto frame = [&] { return room.shoot([](Canvas& canvas) { director().draw(canvas); }); };
    Image image = frame();
    EXPECT_EQ(room.canvas.textureCopies(), 2);
    EXPECT_EQ(room.colorAt(image, {100, 100}), kRed);
    EXPECT_EQ(room.colorAt(image, {330, 100}), Color::black());
    EXPECT_EQ(room.colorAt(image, {500, 100}), Color::black());

    // It slides in with nothing new by the counter's rules, and its picture was got ready with the rest.
    near.setPosition({60, 100});
    image = frame();
    EXPECT_EQ(room.canvas.textureCopies(), 2);
    EXPECT_EQ(room.colorAt(image, {50, 100}), kGreen);

    // A move brings nothing new by the counter's rules, yet it shows a picture not decoded before.
    away.setPosition({150, 100});
    image = frame();
    EXPECT_EQ(room.canvas.textureCopies(), 3);
    EXPECT_EQ(room.colorAt(image, {155, 100}), kBlue);
}

TEST_F(DrawingTest, OnlyAFrameThatMayShowSomethingNewIsWalkedTwice) {
    struct Counter : Node {
        void draw(Canvas&, const Placement&) const override { ++walks; }
        mutable int walks = 0;
    };
    auto& counter = scene().add<Counter>();
    auto& label = scene().add<Label>("1");
    Node& hidden = scene().add<Node>();
    hidden.hide();
    Darkroom room;
    const auto walksOfAFrame = [&] {
        counter.walks = 0;
        room.shoot([](Canvas& canvas) { director().draw(canvas); });
        return counter.walks;
    };
    EXPECT_EQ(walksOfAFrame(), 2);
    EXPECT_EQ(walksOfAFrame(), 1);
    counter.setPosition({10, 10}).setOpacity(0);
    EXPECT_EQ(walksOfAFrame(), 1);

    const std::function<void()> changes[] = {
        [&] { label.setText("2"); },
        [&] { hidden.show(); },
        [&] { counter.setOpacity(255); },
        [&] { scene().add<Node>(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(walksOfAFrame(), 2);
        EXPECT_EQ(walksOfAFrame(), 1);
    }
}

TEST_F(DrawingTest, SmallPicturesAndTheGlyphsAndColoursBetweenThemAreDrawnInOneBatch) {
    useFullFont();
    // The whole screen's colour is drawn plain, a batch of its own.
    scene().add<ColorLayer>(Color::hex(0x203040));
    for (int i = 0; i < 6; ++i) {
        const float x = 60.0f + 90 * static_cast<float>(i);
        scene().add<Sprite>(picture(kRed, Color::hex(0x102030 * (i + 1)))).setPosition({x, 200});
        scene().add<Label>("桃", "", 24).setPosition({x, 260});
        scene().add<ColorLayer>(kBlue, Size{10, 10}).setPosition({x, 300});
    }
    Darkroom room;
    EXPECT_EQ(room.batchesOfAFrame(), 2);
    EXPECT_EQ(room.canvas.pageCount(), 1);
    EXPECT_EQ(colorAt({65, 305}), kBlue);

    // A large picture keeps a texture of its own, between two runs.
    writeImage("large.png", Image(600, 600, kGreen));
    scene().add<Sprite>("large.png").setScale(0.1f).setPosition({320, 500});
    scene().add<Sprite>("1.png").setPosition({320, 600});
    EXPECT_EQ(room.batchesOfAFrame(), 4);
    EXPECT_EQ(colorAt({320, 500}), kGreen);
}

TEST_F(DrawingTest, APictureOnAPageIsDrawnAsFromATextureOfItsOwnWithNothingOfItsNeighbours) {
    scene().add<ColorLayer>(Color::hex(0x203040));
    // Packed in the order drawn: neighbours on either side of the picture on its shelf, and one on the shelf below.
    const std::string left = picture(Color::white(), Color::white());
    const std::string shown = picture(kRed, Color::hex(0x00ff00, 128));
    const std::string right = picture(Color::hex(0xff00ff), Color::hex(0xff00ff));
    writeImage("below.png", Image(40, 70, Color::hex(0x00ffff)));
    struct Placing {
        Vec2 position;
        float scale;
        float rotation;
        Grey grey = Grey::None;
    };
    const Placing placings[] = {
        {{100, 100}, 1, 0},  {{250.3f, 400.7f}, 3.3f, 0}, {{520, 150}, 0.37f, 30},
        {{300, 720}, 2, 45}, {{470, 520}, 7.5f, 0},       {{120, 880}, 2.5f, 0, Grey::Dim},
    };
    for (const Placing& placing : placings) {
        scene().add<Sprite>(left).setPosition({600, 900});
        scene()
            .add<Sprite>(shown)
            .setGrey(placing.grey)
            .setScale(placing.scale)
            .setRotation(placing.rotation)
            .setPosition(placing.position);
        scene().add<Sprite>(right).setPosition({600, 800});
        scene().add<Sprite>("below.png").setPosition({600, 700});
    }
    Darkroom paged, own(0);
    const Image fromPages = paged.shootScene();
    const Image fromTextures = own.shootScene();
    EXPECT_EQ(paged.canvas.pageCount(), 1);
    EXPECT_EQ(own.canvas.pageCount(), 0);
    int differing = 0;
    for (size_t i = 0; i < fromPages.pixels.size(); ++i) differing += fromPages.pixels[i] != fromTextures.pixels[i];
    EXPECT_EQ(differing, 0);
    // The pictures were there to be compared.
    EXPECT_EQ(paged.colorAt(fromPages, {440, 520}), kRed);
}

TEST_F(DrawingTest, APageGoesWithItsLastPictureAndIsMadeAgainAfterTheDeviceIsLost) {
    Sprite& shown = sprite(kRed, kGreen);
    Darkroom room;
    const Image drawn = room.shootScene();
    EXPECT_EQ(room.canvas.pageCount(), 1);
    room.canvas.forgetTextures();
    EXPECT_EQ(room.canvas.pageCount(), 0);
    EXPECT_TRUE(room.shootScene().pixels == drawn.pixels);
    EXPECT_EQ(room.canvas.pageCount(), 1);

    shown.removeFromParent();
    purgeCaches();
    step();
    room.shootScene();
    EXPECT_EQ(room.canvas.pageCount(), 0);
}

}  // namespace
}  // namespace engine
