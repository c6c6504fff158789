/*
 * Compares frames drawn after a preparing walk, which begins the texture copies ahead of the
 * drawing, with frames that are only drawn. The tests build a scene on the stage, have a Darkroom
 * draw it into an offscreen target, and look at the pixels that come back. Beside the pixels they
 * check two numbers: the canvas's running count of texture copies, and how often one node is
 * visited in a frame. The first test makes the walk by hand, while the others leave it to the
 * director to decide whether a frame gets one.
 */
#include <SDL2/SDL.h>

#include "engine/host/Image.h"
#include "engine/host/Viewport.h"
#include "engine/host/sdl/SdlCanvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

constexpr Size kPixels{960, 1440};

/// A canvas of its own on an unseen renderer, so that a frame can be drawn with or without the preparing walk.
struct Darkroom {
    Darkroom()
        : window(require(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN))),
          renderer(require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED))),
          target(createTarget(*renderer, static_cast<int>(kPixels.width), static_cast<int>(kPixels.height))) {
        SDL_SetRenderTarget(renderer.get(), target.get());
    }

    // The pixels are read only once endFrame has returned, from the target that the constructor
    // bound. A Darkroom can shoot several frames, and the copy count of its canvas runs on from
    // one to the next.
    template <class Draw>
    Image shoot(Draw draw) {
        canvas.beginFrame(Viewport(director().screenSize(), kPixels));
        draw(canvas);
        canvas.endFrame();
        Image image(static_cast<int>(kPixels.width), static_cast<int>(kPixels.height));
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.bytesPerRow());
        return image;
    }
    // Points count up from the bottom and image rows down from the top, so y is flipped. At a
    // scale of 1.5 the point (100, 100) is column 150 and row 1439 - 150 = 1289.
    Color colorAt(const Image& image, Vec2 point) const {
        const float scale = kPixels.width / director().screenSize().width;
        return image.at(static_cast<int>(point.x * scale), image.height - 1 - static_cast<int>(point.y * scale));
    }

    // The order of these members matters, since they are built from the top down and destroyed
    // from the bottom up: video must be running before the window is made, and the renderer must
    // exist before the target and the canvas and outlive both.
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SdlPointer<SDL_Texture> target;
    SdlCanvas canvas{*renderer};
};

class PreparingTest : public StageTest {
protected:
    PreparingTest() : StageTest(kPixels) { colorAt({0, 0}); }

    // Each call writes a file under a new name, "1.png" first, so no two sprites share a picture
    // and the tests can expect one texture copy for each picture drawn.
    std::string picture(Color left, Color right) {
        Image image(40, 40, left);
        for (int y = 0; y < 40; ++y) std::fill_n(&image.at(20, y), 20, right);
        std::string name = fmt::format("{}.png", ++pictureCount_);
        writeImage(name, image);
        return name;
    }

private:
    int pictureCount_ = 0;
};

TEST_F(PreparingTest, WhatIsDrawnAfterTheWalkIsWhatTheDrawingAloneGives) {
    useFullFont();
    scene().add<ColorLayer>(Color::hex(0x203040));
    scene().add<Sprite>(picture(Color::hex(0xff0000), Color::hex(0x00ff00, 128))).setPosition({100, 100});
    scene().add<Sprite>(picture(Color::hex(0x3070c0), Color::hex(0xe0a020))).setGrey(Grey::Dim).setPosition(
        {200, 100});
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

TEST_F(PreparingTest, AQuadClippedAwayIsNotDecodedAndAMissOfTheCounterStillDraws) {
    Node& window = scene().add<Node>();
    window.setSize({200, 200}).setClipping(true);
    window.add<Sprite>(picture(Color::hex(0xff0000), Color::hex(0xff0000))).setPosition({100, 100});
    Sprite& away = window.add<Sprite>(picture(Color::hex(0x0000ff), Color::hex(0x0000ff)));
    // The sprite is 40 wide and centred on its position, so it spans 480 to 520, well outside the
    // window's 200.
    away.setPosition({500, 100});

    Darkroom room;
    const auto frame = [&] { return room.shoot([](Canvas& canvas) { director().draw(canvas); }); };
    Image image = frame();
    EXPECT_EQ(room.canvas.textureCopies(), 1);
    EXPECT_EQ(room.colorAt(image, {100, 100}), Color::hex(0xff0000));
    EXPECT_EQ(room.colorAt(image, {500, 100}), Color::black());

    // A move brings nothing new by the counter's rules, yet it shows a picture not decoded before.
    away.setPosition({150, 100});
    image = frame();
    // The count covers both frames: one copy for the red picture in the first, one for the blue in
    // the second.
    EXPECT_EQ(room.canvas.textureCopies(), 2);
    EXPECT_EQ(room.colorAt(image, {155, 100}), Color::hex(0x0000ff));
}

TEST_F(PreparingTest, OnlyAFrameThatMayShowSomethingNewIsWalkedTwice) {
    // Counts the visits to one node, which is one for each walk over the scene: two when a
    // preparing walk comes before the drawing. The count is mutable because draw is const.
    struct Counter : Node {
        void draw(Canvas&, const Placement&) const override { ++walks; }
        mutable int walks = 0;
    };
    auto& counter = scene().add<Counter>();
    auto& label = scene().add<Label>("1");
    Node& hidden = scene().add<Node>();
    // Hidden before the first frame, so that showing it later is a change of its own.
    hidden.hide();
    Darkroom room;
    const auto walksOfAFrame = [&] {
        counter.walks = 0;
        room.shoot([](Canvas& canvas) { director().draw(canvas); });
        return counter.walks;
    };
    EXPECT_EQ(walksOfAFrame(), 2);
    EXPECT_EQ(walksOfAFrame(), 1);
    // Moving a node or fading it out brings nothing new into view, so one walk is enough. The node
    // is still visited at opacity 0, and the third change below relies on starting from there.
    counter.setPosition({10, 10}).setOpacity(0);
    EXPECT_EQ(walksOfAFrame(), 1);

    const std::function<void()> changes[] = {
        [&] { label.setText("2"); },
        [&] { hidden.show(); },
        [&] { counter.setOpacity(255); },
        [&] { scene().add<Node>(); },
    };
    // The second frame after each change must be back to one walk, or a change once noticed would
    // cost a double walk in every later frame.
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(walksOfAFrame(), 2);
        EXPECT_EQ(walksOfAFrame(), 1);
    }
}

}  // namespace
}  // namespace engine
