#include "engine/host/sdl/KeptPicture.h"

#include <SDL2/SDL.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "engine/scene/Texture.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

constexpr Size kPixels{960, 1440};

Uint32 offscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SDL_INIT_VIDEO;
}

/// A scene where a little moves each frame: a picture that drifts over others, a text that counts, a clipped row
/// that slides, and a stencil's hole that grows, with still pictures around and beneath them.
class KeptPictureTest : public StageTest {
protected:
    KeptPictureTest() : StageTest(kPixels) {
        // The reference draws all of every quad, where the kept picture leaves out what its picture does not show.
        wholeCanvas.setCutting(false);
        useFullFont();
        Image image(40, 40, Color::hex(0xe9c46a));
        for (int y = 0; y < 20; ++y) std::fill_n(&image.at(0, y), 40, Color::hex(0xb3282d, 160));
        writeImage("tile.png", image);

        scene().add<ColorLayer>(Color::hex(0x3a2440));
        for (int i = 0; i < 12; ++i) scene().add<Sprite>("tile.png").setPosition({40.0f + 50 * i, 100.0f + 60 * i});
        drifting = &scene().add<Sprite>("tile.png");
        drifting->setScale(1.5f).setRotation(10).setPosition({100, 300});
        drifting->runAction(act::forever(act::sequence({act::moveBy(1, {400, 300}), act::moveBy(1, {-400, -300})})));
        Node& row = scene().add<Node>(Size{300, 80}).setClipping(true).setPosition({200, 700});
        for (int i = 0; i < 10; ++i) row.add<Sprite>("tile.png").setPosition({20.0f + 45 * i, 40});
        row.runAction(act::forever(act::rotateBy(4, 360)));
        row.children().front()->runAction(act::forever(act::moveBy(1, {30, 0})));
        counter = &scene().add<Label>("0");
        counter->setPosition({320, 860});
        auto& stencil = scene().add<StencilClip>(0.5f);
        stencil.add<ColorLayer>(Color::black(128), Size{200, 200}).setPosition({400, 100});
        stencil.addShape<Sprite>("tile.png").setPosition({500, 200}).runAction(act::scaleTo(1.5, 4));
    }

    Image read(SDL_Texture* texture) {
        SDL_SetRenderTarget(renderer.get(), texture);
        Image image(static_cast<int>(kPixels.width), static_cast<int>(kPixels.height));
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.bytesPerRow());
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return image;
    }

    /// The frame drawn whole, on a canvas of its own that draws every quad whole.
    Image drawnWhole() { return drawnWhole(viewport); }
    Image drawnWhole(const Viewport& shown) {
        SDL_SetRenderTarget(renderer.get(), whole.get());
        wholeCanvas.setBands(director().bands());
        wholeCanvas.beginFrame(shown);
        director().draw(wholeCanvas);
        wholeCanvas.endFrame();
        return read(whole.get());
    }

    SdlSubsystem video{offscreenVideo()};
    SdlPointer<SDL_Window> window{require(KeptPicture::createWindow(
        "", 0, 0, static_cast<int>(kPixels.width), static_cast<int>(kPixels.height), SDL_WINDOW_HIDDEN))};
    SdlPointer<SDL_Renderer> renderer{require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))};
    SdlPointer<SDL_Texture> whole{
        createTarget(*renderer, static_cast<int>(kPixels.width), static_cast<int>(kPixels.height))};
    SdlCanvas wholeCanvas{*renderer};
    KeptPicture picture{*renderer};
    const Viewport viewport{director().screenSize(), kPixels};
    Sprite* drifting = nullptr;
    Label* counter = nullptr;
};

TEST_F(KeptPictureTest, EveryFrameIsWhatAWholeDrawingGivesThoughOnlyWhatChangedIsDrawn) {
    int differing = 0;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 7 == 0) counter->setText(std::to_string(frame * 13));
        step();
        const bool drew = picture.draw(director(), viewport);
        EXPECT_TRUE(drew || frame > 0);
        if (read(picture.texture()).pixels != drawnWhole().pixels) ++differing;
    }
    EXPECT_EQ(differing, 0);
    // After the first, whole, frame, most of the picture was kept.
    EXPECT_LT(picture.outputsDrawn(), 1 + 59 * 0.5);
    EXPECT_GT(picture.outputsDrawn(), 1 + 59 * 0.02);
}

/// A square that counts its drawings.
class CountedSquare final : public Node {
public:
    explicit CountedSquare(Size size) : Node(size) {}

    mutable int drawings = 0;

protected:
    void draw(Canvas& canvas, const Placement& placement) const override {
        ++drawings;
        canvas.fillRect({{}, size()}, placement);
    }
};

TEST_F(KeptPictureTest, WhatDidNotChangeIsTakenFromTheLastFrameAndAChangeInItOrAboveItIsDrawn) {
    // A still panel beside the pictures that move: a square, and a box that holds another.
    Node& panel = scene().add<Node>(Size{200, 200}).setPosition({60, 1000});
    panel.setCascadeOpacity(true);
    auto& square = panel.add<CountedSquare>(Size{40, 40});
    Node& box = panel.add<Node>(Size{100, 100}).setPosition({80, 80});
    box.setClipping(true);
    auto& nested = box.add<CountedSquare>(Size{30, 30});
    nested.setPosition({20, 20});
    step();
    ASSERT_TRUE(picture.draw(director(), viewport));

    struct Case {
        const char* change;
        std::function<void()> make;
        /// Whether each square is drawn again.
        int square, nested;
    };
    const Case cases[] = {
        {"nothing in the panel", [] {}, 0, 0},
        {"the nested square's colour", [&] { nested.setColor(Color::hex(0xb3282d)); }, 1, 1},
        {"the square's colour", [&] { square.setColor(Color::hex(0x2a6f97)); }, 1, 0},
        {"the box's place",
         [&] {
             box.setPosition({90, 70});
         },
         1, 1},
        {"the panel's opacity, which its children take", [&] { panel.setOpacity(200); }, 1, 1},
        {"the panel's place",
         [&] {
             panel.setPosition({70, 990});
         },
         1, 1},
        {"a clip around the box, which itself did not change", [&] { panel.setClipping(true); }, 1, 1},
        // New content: the walk that prepares it draws too.
        {"a square added beside the nested one",
         [&] {
             box.add<CountedSquare>(Size{10, 10}).setPosition({60, 60});
         },
         2, 2},
        {"the nested square hidden", [&] { nested.hide(); }, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        test.make();
        step();
        const int squareBefore = square.drawings, nestedBefore = nested.drawings;
        ASSERT_TRUE(picture.draw(director(), viewport));
        EXPECT_EQ(square.drawings - squareBefore, test.square);
        EXPECT_EQ(nested.drawings - nestedBefore, test.nested);
        EXPECT_EQ(read(picture.texture()).pixels, drawnWhole().pixels);
    }
}

TEST_F(KeptPictureTest, AScaleThatBeginsWhereItStandsIsDrawnAsAWholeDrawingDrawsIt) {
    // While a node scales, the texts beneath it are no longer placed on whole pixels: the node's panel, which did not
    // move, may not be taken from the frame before as it was.
    Node& panel = scene().add<Node>(Size{300, 100}).setPosition({100, 600});
    Node& holder = panel.add<Node>(Size{300, 100});
    holder.add<Label>("WKQZ").setPosition({150.3F, 50.4F});
    step();
    ASSERT_TRUE(picture.draw(director(), viewport));
    holder.runAction(act::scaleTo(1, 1.0F));
    int differing = 0;
    for (int frame = 0; frame < 5; ++frame) {
        step();
        if (picture.draw(director(), viewport) && read(picture.texture()).pixels != drawnWhole().pixels) ++differing;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(KeptPictureTest, TheGlyphsOfATextThatMovesIntoViewAreMadeBeforeTheDrawing) {
    // Beyond the edge as it comes on stage, so that the walk before the first frame makes none of its glyphs; moving
    // brings nothing new for the next walks.
    Label& arriving = scene().add<Label>("WKQZ");
    arriving.setPosition({-300, 520}).runAction(act::moveBy(1, {600, 0}));
    step();
    ASSERT_TRUE(picture.draw(director(), viewport));
    const uint64_t madeAtFirst = picture.canvas().glyphsMadeWhileDrawing();
    int differing = 0;
    for (int frame = 0; frame < 50; ++frame) {
        step();
        if (picture.draw(director(), viewport) && read(picture.texture()).pixels != drawnWhole().pixels) ++differing;
    }
    EXPECT_GT(arriving.visibleBox().size.width, 0);
    EXPECT_EQ(picture.canvas().glyphsMadeWhileDrawing(), madeAtFirst);
    EXPECT_EQ(differing, 0);
}

TEST_F(KeptPictureTest, TextStillShowingKeepsItsGlyphsThoughAFrameDrawsOnlyElsewhere) {
    // Nine rows of five large characters, more than the atlas keeps, on a ground that changes on the third frame.
    auto& ground = scene().add<ColorLayer>(Color::hex(0x204060), Size{620, 900});
    ground.setPosition({10, 40});
    char32_t next = 0x4e00;
    for (int row = 0; row < 9; ++row) {
        std::u32string text;
        for (int i = 0; i < 5; ++i) text += next++;
        ground.add<Label>(encodeUtf8(text), "", 120).setAnchor({0, 0.5f}).setPosition({10, 50 + 100.0f * row});
    }
    step();
    ASSERT_TRUE(picture.draw(director(), viewport, true));
    ASSERT_GT(picture.canvas().glyphArea(), picture.canvas().glyphAreaKept());
    const uint64_t madeAtFirst = picture.canvas().glyphsMadeWhileDrawing();
    // The next frame does not look the text up, for nothing over it changes, and it still shows.
    step();
    picture.draw(director(), viewport);
    ground.setColor(Color::hex(0x406020));
    step();
    ASSERT_TRUE(picture.draw(director(), viewport));
    EXPECT_EQ(picture.canvas().glyphsMadeWhileDrawing(), madeAtFirst);
    EXPECT_EQ(read(picture.texture()).pixels, drawnWhole().pixels);
}

TEST_F(KeptPictureTest, AFrameThatLooksTheSameDrawsNothing) {
    scene().removeAllChildren();
    scene().add<Sprite>("tile.png").setPosition({100, 100});
    Node& moved = scene().add<Sprite>("tile.png").setPosition({300, 300});
    step();
    EXPECT_TRUE(picture.draw(director(), viewport));
    // A move there and back, in one frame, changes nothing that shows.
    moved.setX(301).setX(300);
    step();
    EXPECT_FALSE(picture.draw(director(), viewport));
    EXPECT_TRUE(picture.draw(director(), viewport, true));
    moved.setX(320);
    step();
    EXPECT_TRUE(picture.draw(director(), viewport));
    EXPECT_EQ(read(picture.texture()).pixels, drawnWhole().pixels);
    EXPECT_EQ(picture.framesDrawn(), 3u);
    EXPECT_LT(picture.outputsDrawn(), 2.1);
}

TEST_F(KeptPictureTest, WhatAnOpaquePictureHidesIsLeftUndrawnAndThePictureIsTheSame) {
    // Too large to share a page with the tiles, so that what is drawn beneath it is a batch of its own.
    Image glass(600, 600, Color::hex(0x2a6f97));
    writeImage("wall.png", glass);
    for (int y = 0; y < glass.height; ++y) glass.at(300, y).a = 254;
    writeImage("glass.png", glass);
    // A tile that drifts under a wall, and one over it, with the same moves over a wall that lets a line of pixels
    // through where they drift.
    const auto drawOver = [&](const std::string& wall) {
        scene().removeAllChildren();
        scene().add<ColorLayer>(Color::hex(0x3a2440));
        const auto drift = [](Node& node) {
            node.runAction(act::forever(act::sequence({act::moveBy(1, {60, 40}), act::moveBy(1, {-60, -40})})));
        };
        drift(scene().add<Sprite>("tile.png").setPosition({280, 380}));
        scene().add<Sprite>(wall).setPosition({300, 400});
        drift(scene().add<Sprite>("tile.png").setPosition({320, 420}));
        // The first frame draws the whole picture, the same whatever the wall.
        step();
        picture.draw(director(), viewport);
        const uint64_t batchesBefore = picture.canvas().batchCount();
        for (int frame = 0; frame < 30; ++frame) {
            step();
            picture.draw(director(), viewport);
            EXPECT_EQ(read(picture.texture()).pixels, drawnWhole().pixels) << wall << " " << frame;
        }
        return std::pair(picture.canvas().opaquePart({.texture = Texture::load(wall).get()}),
                         picture.canvas().batchCount() - batchesBefore);
    };
    const auto [glassPart, throughGlass] = drawOver("glass.png");
    const auto [wallPart, overWall] = drawOver("wall.png");
    // Half of the glass, past its line and a little within it, that filtering does not reach.
    EXPECT_LT(glassPart.size.width, 0.5f);
    EXPECT_GT(glassPart.size.width, 0.49f);
    EXPECT_EQ(glassPart.size.height, 1);
    EXPECT_EQ(wallPart, Canvas::kWhole);
    // Over the wall, neither the background nor the tile beneath are drawn again; through the glass they are.
    EXPECT_LT(overWall, throughGlass);
}

// A figure that breathes under a dim and a still panel, as a dialog lies over a screen, with a count on the panel that
// changes now and then: what the panel hides of the figure is drawn again only when something over it changes, and
// every frame is what a whole drawing gives.
TEST_F(KeptPictureTest, WhatAStillPanelHidesOfAFigureMovingUnderItIsNotDrawnAgain) {
    Image figure(400, 400);
    for (int y = 0; y < figure.height; ++y) {
        for (int x = 0; x < figure.width; ++x) {
            figure.at(x, y) = {static_cast<uint8_t>(x * 255 / 399), static_cast<uint8_t>(y * 255 / 399), 90, 255};
        }
    }
    writeImage("figure.png", figure);
    // Rounded corners, as a panel has, and the same with a window in its middle.
    Image panel(300, 300, Color::hex(0x3a2440));
    constexpr int kCorner = 12;
    for (int y = 0; y < kCorner; ++y) {
        for (int x = 0; x < kCorner; ++x) {
            const std::array<std::pair<int, int>, 4> corners{{{x, y}, {299 - x, y}, {x, 299 - y}, {299 - x, 299 - y}}};
            for (const auto& [cornerX, cornerY] : corners) panel.at(cornerX, cornerY).a = 0;
        }
    }
    writeImage("panel.png", panel);
    for (int y = 100; y < 200; ++y) std::fill_n(&panel.at(100, y), 100, Color::black(0));
    writeImage("framed.png", panel);

    // The panel at a scale and a place where the edges of what it hides fall between its pixels, and between the
    // output's: scaled, at 1.845 output pixels to one of its own, the first and last rows of the output wholly within
    // the band between its rounded corners lie less than half of its pixel inside the band's edges, where a filtered
    // sample still reads the corners' row beyond them.
    const auto drawUnder = [&](const std::string& file, float scale = 1, Vec2 at = {320, 480}) {
        scene().removeAllChildren();
        scene().add<ColorLayer>(Color::hex(0x3a2440));
        scene()
            .add<Sprite>("figure.png")
            .setPosition({320, 480})
            .runAction(act::forever(act::sequence({act::scaleTo(0.5, 1.02f), act::scaleTo(0.5, 1)})));
        scene().add<ColorLayer>(Color::black(160));
        scene().add<Sprite>(file).setScale(scale).setPosition(at);
        Label& count = scene().add<Label>("0");
        count.setPosition(at);
        step();
        picture.draw(director(), viewport);
        const double drawnBefore = picture.outputsDrawn();
        // The count grows, goes shorter, and is emptied: where its marks were taken away, the panel shows again.
        const std::array<std::string, 4> counts{"15", "8", "35", ""};
        int differing = 0;
        for (int frame = 0; frame < 40; ++frame) {
            if (frame % 10 == 5) count.setText(counts[static_cast<size_t>(frame / 10)]);
            step();
            picture.draw(director(), viewport);
            if (read(picture.texture()).pixels != drawnWhole().pixels) ++differing;
        }
        EXPECT_EQ(differing, 0) << file << " " << scale;
        return picture.outputsDrawn() - drawnBefore;
    };
    const double throughWindow = drawUnder("framed.png");
    const double underPanel = drawUnder("panel.png");
    EXPECT_GT(underPanel, 0);
    EXPECT_LT(underPanel, 0.75 * throughWindow);
    EXPECT_LT(drawUnder("panel.png", 1.23f, {320.3f, 480.35f}), throughWindow);
}

// A glow that drifts and turns over a screen, its picture of no alpha around a soft blob: only what shows of it is
// drawn again, and every frame is what a whole drawing gives, its filtered edge too. The same blob in a haze of the
// least alpha is drawn again over all of its picture.
TEST_F(KeptPictureTest, WhereAMovingPictureHasNoAlphaNothingIsDrawnAgain) {
    const auto blob = [](uint8_t around) {
        Image image(300, 300, Color::hex(0xf4a261, around));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const float away = std::hypot(static_cast<float>(x - 150), static_cast<float>(y - 140)) / 40;
                if (away < 1) image.at(x, y).a = std::max(around, static_cast<uint8_t>(255 * (1 - away)));
            }
        }
        return image;
    };
    writeImage("glow.png", blob(0));
    writeImage("haze.png", blob(1));
    const auto drift = [&](const std::string& file) {
        scene().removeAllChildren();
        scene().add<ColorLayer>(Color::hex(0x3a2440));
        for (int i = 0; i < 6; ++i) scene().add<Sprite>("tile.png").setPosition({60.0f + 90 * i, 300.0f + 70 * i});
        Node& glow = scene().add<Sprite>(file).setScale(1.37f).setRotation(17).setPosition({300.3f, 500.6f});
        glow.runAction(act::forever(act::sequence({act::moveBy(1, {53.3f, 31.7f}), act::moveBy(1, {-53.3f, -31.7f})})));
        glow.runAction(act::forever(act::rotateBy(3, 360)));
        step();
        picture.draw(director(), viewport);
        const double drawnBefore = picture.outputsDrawn();
        int differing = 0;
        for (int frame = 0; frame < 30; ++frame) {
            step();
            picture.draw(director(), viewport);
            if (read(picture.texture()).pixels != drawnWhole().pixels) ++differing;
        }
        EXPECT_EQ(differing, 0) << file;
        return picture.outputsDrawn() - drawnBefore;
    };
    const double glow = drift("glow.png");
    const double haze = drift("haze.png");
    EXPECT_GT(glow, 0);
    EXPECT_LT(glow, 0.3 * haze);
}

// A small picture, on a shared page, of no alpha but one pixel at an edge, a corner or the middle, magnified so that
// its filtered spot spreads beyond that pixel, turned or mirrored: where it comes onto a still screen, the kept
// picture and a whole drawing, both cut to what shows of it, are what a drawing of all of its quad gives.
TEST_F(KeptPictureTest, ACutKeepsAllThatAPictureShowsOfOnePixel) {
    constexpr int kSide = 40;
    constexpr int kLast = kSide - 1;
    const std::array<std::pair<int, int>, 9> pixels{
        {{0, 0}, {kLast, 0}, {0, kLast}, {kLast, kLast}, {20, 0}, {0, 19}, {kLast, 21}, {18, kLast}, {20, 20}}};
    struct Pose {
        const char* name;
        float rotation;
        bool acrossX, acrossY;
    };
    const std::array<Pose, 4> poses{{{"straight", 0, false, false},
                                     {"turned", 23, false, false},
                                     {"mirrored and turned", -31, true, false},
                                     {"upside down", 0, false, true}}};
    SdlCanvas cutCanvas{*renderer};
    int file = 0;
    for (const auto& [x, y] : pixels) {
        Image image(kSide, kSide, Color::hex(0x2a9d8f, 0));
        image.at(x, y) = Color::hex(0xffd166);
        const std::string name = "dot" + std::to_string(file++) + ".png";
        writeImage(name, image);
        for (const Pose& pose : poses) {
            scene().removeAllChildren();
            scene().add<ColorLayer>(Color::hex(0x3a2440));
            step();
            picture.draw(director(), viewport);
            const Image before = read(picture.texture());
            Node& dot =
                scene().add<Sprite>(name).setScale(7.3f).setRotation(pose.rotation).setPosition({310.4f, 480.7f});
            dot.setFlipped(pose.acrossX, pose.acrossY);
            step();
            picture.draw(director(), viewport);
            const Image uncut = drawnWhole();
            SDL_SetRenderTarget(renderer.get(), whole.get());
            cutCanvas.beginFrame(viewport);
            director().draw(cutCanvas);
            cutCanvas.endFrame();
            const auto differing = [](const Image& drawn, const Image& from) {
                int count = 0;
                for (size_t i = 0; i < drawn.pixels.size(); ++i) count += drawn.pixels[i] != from.pixels[i] ? 1 : 0;
                return count;
            };
            const std::string where = std::to_string(x) + "," + std::to_string(y) + " " + pose.name;
            ASSERT_GT(differing(uncut, before), 0) << where;
            EXPECT_EQ(differing(read(whole.get()), uncut), 0) << "whole, " << where;
            EXPECT_EQ(differing(read(picture.texture()), uncut), 0) << "kept, " << where;
        }
    }
}

// A screen of another shape than the output's lies between bands of the director's colour, in a kept picture as in
// one drawn whole, while what moves on it is drawn again: a picture that slides over the screen's left edge too, whose
// areas reach into the band. A new colour of the bands repaints them whole.
TEST_F(KeptPictureTest, BesideAScreenOfAnotherShapeLieBandsOfTheDirectorsColour) {
    const Color ink = Color::hex(0x1d1626);
    director().setBands(ink);
    const Viewport banded(Size{640, 1136}, kPixels);
    ASSERT_EQ(banded.sceneArea().origin.x, 74);
    scene().add<Sprite>("tile.png").setPosition({-30, 500}).runAction(act::moveBy(10.0 / 60, {60, 0}));
    int differing = 0;
    for (int frame = 0; frame < 10; ++frame) {
        step();
        picture.draw(director(), banded);
        const Image kept = read(picture.texture());
        if (kept.pixels != drawnWhole(banded).pixels) ++differing;
        EXPECT_EQ(kept.at(10, 700), ink);
        EXPECT_EQ(kept.at(950, 700), ink);
        EXPECT_EQ(kept.at(80, 1400), Color::hex(0x3a2440));
    }
    EXPECT_EQ(differing, 0);

    const Color dusk = Color::hex(0x0b2a3a);
    director().setBands(dusk);
    step();
    EXPECT_TRUE(picture.draw(director(), banded));
    const Image kept = read(picture.texture());
    EXPECT_EQ(kept.at(950, 700), dusk);
    EXPECT_EQ(kept.pixels, drawnWhole(banded).pixels);
}

/// The window's colours, which must be the picture's; its alpha holds the marks.
std::vector<Color> coloursOf(Image image) {
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image.pixels;
}

TEST_F(KeptPictureTest, TheWindowGetsOnlyWhatItsBackBufferLacks) {
    int differing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        if (frame % 7 == 0) counter->setText(std::to_string(frame * 13));
        // A back buffer that holds no frame of the picture: the whole picture goes on it.
        if (frame == 20) {
            SDL_SetRenderDrawColor(renderer.get(), 10, 20, 30, 0);
            SDL_RenderClear(renderer.get());
        }
        step();
        if (!picture.draw(director(), viewport) && frame != 20) continue;
        picture.show();
        if (coloursOf(read(nullptr)) != coloursOf(read(picture.texture()))) ++differing;
        SDL_RenderPresent(renderer.get());
    }
    EXPECT_EQ(differing, 0);
    // The first frame, and the one after the buffer was wiped, are copied whole; little of the others.
    EXPECT_GT(picture.outputsShown(), 2);
    EXPECT_LT(picture.outputsShown(), 2 + 28 * 0.5);
}

TEST_F(KeptPictureTest, WhatTheRendererLostIsMadeAgainAndTheNextFrameDrawnWhole) {
    for (const Uint32 loss : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(loss);
        step();
        picture.draw(director(), viewport);
        const SdlCanvas& canvas = picture.canvas();
        const size_t copies = canvas.textureCopies(), pages = canvas.pageCount(), targets = canvas.layerTargets();
        ASSERT_GT(copies, 0u);
        ASSERT_GT(pages, 0u);
        ASSERT_GT(targets, 0u);
        picture.lose(loss);
        EXPECT_EQ(picture.texture(), nullptr);
        EXPECT_EQ(canvas.layerTargets(), 0u);
        // A lost device takes every texture with it, the glyphs' pages too; lost targets leave the others.
        const bool device = loss == SDL_RENDER_DEVICE_RESET;
        EXPECT_EQ(canvas.textureCopies(), device ? 0 : copies);
        EXPECT_EQ(canvas.pageCount(), device ? 0 : pages);
        step();
        EXPECT_TRUE(picture.draw(director(), viewport));
        ASSERT_NE(picture.texture(), nullptr);
        EXPECT_EQ(canvas.textureCopies(), copies);
        EXPECT_EQ(canvas.pageCount(), pages);
        EXPECT_EQ(canvas.layerTargets(), targets);
        EXPECT_EQ(read(picture.texture()).pixels, drawnWhole().pixels);
    }
}

TEST_F(KeptPictureTest, AWholeFrameAfterAKeptOneIsNotCutToItsLastArea) {
    step();
    SDL_SetRenderTarget(renderer.get(), whole.get());
    wholeCanvas.beginKeptFrame(viewport);
    wholeCanvas.beginArea({{0, 0}, {40, 40}});
    director().draw(wholeCanvas);
    wholeCanvas.endArea();
    wholeCanvas.endFrame();
    // On the same target, which keeps the renderer's clip.
    wholeCanvas.beginFrame(viewport);
    director().draw(wholeCanvas);
    wholeCanvas.endFrame();
    ASSERT_TRUE(picture.draw(director(), viewport));
    EXPECT_EQ(read(whole.get()).pixels, read(picture.texture()).pixels);
}

}  // namespace
}  // namespace engine
