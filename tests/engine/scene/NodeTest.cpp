/*
 * Checks the node tree itself: conversion between coordinate spaces, boxes and hit tests, search
 * by name, cloning, removal and when a new drawing is asked for. Much of it concerns lifetime. A
 * callback may remove the very node it belongs to, and a removed node falls silent at once
 * although it may be destroyed only at the end of the frame.
 */
#include "engine/base/Signal.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using NodeTest = StageTest;

// The stage's own fixture is used as it is, under a name for this suite.
TEST_F(NodeTest, ConvertsBetweenSpacesThroughAnchorScaleAndRotation) {
    Node& parent = scene().add<Node>(Size{100, 50}).setAnchor(anchor::kCenter).setPosition({300, 400});
    parent.setScale(2).setRotation(90);
    Node& child = parent.add<Node>(Size{10, 10}).setPosition({100, 25});

    // Turned clockwise, the parent's right edge lies below its middle.
    EXPECT_NEAR(child.worldPosition().x, 300, 1e-3);
    // The child is 50 to the right of the parent's middle, doubled to 100. Turned clockwise by 90
    // degrees, that points straight down, from 400 to 300.
    EXPECT_NEAR(child.worldPosition().y, 300, 1e-3);
    // 10 right and 10 down in the world, turned back and halved, is (5, 5) in the child. The point
    // (290, 290) gives (5, -5), outside its box.
    EXPECT_NEAR(child.toLocal({310, 290}).x, 5, 1e-3);
    EXPECT_TRUE(child.hitTest({310, 290}));
    EXPECT_FALSE(child.hitTest({290, 290}));

    // A scale of 0 cannot be undone to find the local point, so nothing is hit, not even the
    // node's own position.
    parent.setScale(0);
    EXPECT_FALSE(child.hitTest(child.worldPosition()));
}

TEST_F(NodeTest, BoxesTakeInHiddenChildrenAndLeaveOutWhatIsClipped) {
    Node& holder = scene().add<Node>().setPosition({100, 100});
    Node& window = holder.add<Node>(Size{50, 50}).setClipping(true).setPosition({10, 10});
    Node& wide = window.add<Node>(Size{200, 20}).hide();

    // The hidden child counts here with its full 200 of width, clipping aside, and the window
    // gives the 50 of height. The visible box is cut to the window.
    EXPECT_EQ(holder.worldBoxWithChildren(), (Rect{{110, 110}, {200, 50}}));
    EXPECT_EQ(wide.visibleBox(), (Rect{{110, 110}, {50, 20}}));
    // The point is within the 200 of width but beyond the window's edge at 160.
    EXPECT_FALSE(wide.hitTest({200, 120}));
}

TEST_F(NodeTest, FindsDepthFirstAndServesAStandInForAMiss) {
    Node& row = scene().add<Node>().setName("Row");
    Node& deep = row.add<Node>().add<Node>().setName("Name");
    scene().add<Node>().setName("Name");

    // The deeper node wins over the direct child of the scene, because its branch comes first.
    EXPECT_EQ(scene().find("Name"), &deep);
    // A path may skip levels: an unnamed node lies between the two.
    EXPECT_EQ(scene().find("Row/Name"), &deep);
    EXPECT_EQ(row.find("Row"), &row);
    // A search includes the node it starts from, but each further part of a path looks only below
    // the one before.
    EXPECT_EQ(scene().find("Row/Row"), nullptr);

    // A miss gives a usable node outside the stage, so the caller can go on, and the fault is
    // logged.
    EXPECT_FALSE(scene().image("Absent").isOnStage());
    EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("Absent")));
}

TEST_F(NodeTest, ACloneHasTheLooksButNotTheBehaviour) {
    useFullFont();
    Node& original = scene().add<Node>(Size{80, 80}).setTag(int64_t{1} << 40).onTap([] { FAIL(); });
    original.addAt<Label>(3, "桃花").setName("Title");
    original.runAction(act::delay(1));

    Node& copy = scene().addChild(original.clone());
    // Changed after the cloning, to show that the copy has a label of its own.
    original.label("Title").setText("改");
    EXPECT_EQ(copy.tag(), int64_t{1} << 40);
    EXPECT_EQ(copy.label("Title").text(), "桃花");
    EXPECT_EQ(copy.label("Title").z(), 3);
    EXPECT_FALSE(copy.hasActions());
    tap(copy);

    const auto disabled = original.setTouchEnabled(false).clone();
    // Touch that was switched off stays off in the clone, even when a handler is added.
    EXPECT_FALSE(disabled->onTap([] {}).isTouchEnabled());
}

TEST_F(NodeTest, AnyCallbackMayRemoveItsNodeItsParentOrItsScene) {
    using Hook = std::function<void(Node&, Callback)>;
    // Each hook ties the callback to a node in one way. The taps, the back key and the passing
    // time further down set off whichever was chosen.
    const std::map<std::string, Hook> hooks{
        {"action",
         [](Node& node, Callback call) {
             // The move behind the call is still pending when the node goes, and must not run on
             // it.
             node.runSequence({act::call(call), act::moveBy(1, {9, 9})});
         }},
        {"tween", [](Node& node, Callback call) { node.runAction(act::tween(1, [call](float) { call(); })); }},
        {"timer", [](Node& node, Callback call) { node.every(0.01, call); }},
        {"tap", [](Node& node, Callback call) { node.onTap(call); }},
        {"press", [](Node& node, Callback call) { node.onPress([call](auto, auto&) { call(); }); }},
        {"back", [](Node& node, Callback call) { node.onBackKey(call); }},
    };
    // With "destroyed at once" the result of detach() is dropped, so the node dies while its own
    // callback is running.
    const std::map<std::string, std::function<void(Node&)>> removals{
        {"self", [](Node& node) { node.removeFromParent(); }},
        {"parent", [](Node& node) { node.parent()->removeFromParent(); }},
        {"destroyed at once", [](Node& node) { node.detach(); }},
        {"scene", [](Node&) { director().replaceScene(std::make_unique<Scene>()); }},
    };
    for (const auto& [hookName, hook] : hooks) {
        for (const auto& [removalName, remove] : removals) {
            SCOPED_TRACE(hookName + " removes " + removalName);
            // The node gets a parent of its own, so that removing the parent leaves the scene in
            // place. Every pairing starts with fresh nodes.
            Node& node = scene().add<Node>().add<Node>(Size{100, 100});
            const Weak<Node> handle(&node);
            int calls = 0;
            hook(node, [&, &remove = remove] {
                ++calls;
                // The node may be gone after this, so nothing may use it any more.
                remove(node);
            });
            tap({50, 50});
            director().pressBackKey();
            advance(0.1);
            EXPECT_FALSE(handle);
            // A press that a scene change cuts short is told so.
            EXPECT_EQ(calls, hookName == "press" && removalName == "scene" ? 2 : 1);
        }
    }
}

TEST_F(NodeTest, ARemovedNodeFallsSilentAtOnceAndLivesToTheEndOfTheFrame) {
    Signal<> signal;
    auto token = std::make_shared<int>(0);
    Node& node = scene().add<Node>();
    // The connection belongs to a child, which has to fall silent along with the removed node.
    node.add<Node>().whileAlive(signal.connect([] { FAIL(); }));
    node.onTap([token] {});
    node.after(0, [] { FAIL(); });

    node.removeFromParent();
    signal.emit();
    // One use is the variable here, the other the tap handler's copy. Two means that the node
    // still exists, one that it has been destroyed.
    EXPECT_EQ(token.use_count(), 2);
    step();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(NodeTest, OnlyAChangeThatShowsAsksForAFrame) {
    Node& shown = scene().add<ColorLayer>();
    Node& hidden = scene().add<Node>().hide();
    // Endless motion under a hidden parent changes nothing on screen, so it must not ask for
    // drawing.
    hidden.add<ColorLayer>().runAction(act::forever(act::rotateBy(1, 90)));
    engine.screenshot();

    // The node is already at this position, so setting it again is no change.
    shown.setPosition({});
    shown.after(5, [] {});
    advance(0.1);
    EXPECT_FALSE(director().needsDrawing());

    // The order matters: the hidden node is shown before it is removed, as taking away something
    // unseen would change nothing on screen.
    for (const Callback& change : std::vector<Callback>{[&] { shown.setX(1); }, [&] { shown.hide(); },
                                                        [&] { hidden.show(); }, [&] { hidden.removeFromParent(); }}) {
        change();
        EXPECT_TRUE(director().needsDrawing());
        // Drawing settles the request, so each change starts from a clean state.
        engine.screenshot();
    }
}

}  // namespace
}  // namespace engine
