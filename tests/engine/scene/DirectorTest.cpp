/*
 * Checks how the director changes scenes and how nodes hear of entering and leaving the stage.
 * Traced nodes and scenes write these events into one list, and the tests compare its exact order.
 * Pushes, pops and replacements are only requests until the next step, so a test steps before it
 * looks at their effect. Fades are checked by the colours on screen and by the taps that get
 * through.
 */
#include "engine/base/Signal.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Wraps a node or scene type and logs its stage events into a trace that it does not own and that
// must outlive it.
template <class Base>
class Traced : public Base {
public:
    Traced(std::string name, Trace& trace) : trace_(trace) { this->setName(std::move(name)); }

    Callback whenEntering = [] {};
    Callback whenExiting = [] {};

private:
    void onEnter() override { note(" enter", whenEntering); }
    void onEntered() override { trace_.push_back(this->name() + " entered"); }
    void onExit() override { note(" exit", whenExiting); }
    // The event is noted before the callback runs, so whatever the callback sets off comes later
    // in the trace.
    void note(const char* event, const Callback& then) {
        trace_.push_back(this->name() + event);
        then();
    }

    Trace& trace_;
};

class DirectorTest : public StageTest {
protected:
    // The traced scenes still write to trace as they leave, so they have to go before that member
    // is destroyed.
    ~DirectorTest() override { director().removeAllScenes(); }

    Scene& push(std::string name, Fade fade = {}) {
        auto made = std::make_unique<Traced<Scene>>(std::move(name), trace);
        // Taken before the move, as the director owns the scene from then on.
        Scene& pushed = *made;
        director().pushScene(std::move(made), fade);
        return pushed;
    }
    Trace taken() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(DirectorTest, StageEventsReachEveryNodeOnceParentsFirst) {
    auto& child = push("scene").add<Traced<Node>>("child", trace);
    // A child added in the midst of entering is still entered once, and "entered" waits until the
    // whole tree is in.
    child.whenEntering = [&] { child.add<Traced<Node>>("grandchild", trace); };
    step();
    EXPECT_THAT(taken(), ElementsAre("scene enter", "child enter", "grandchild enter", "scene entered", "child entered",
                                     "grandchild entered"));

    scene().add<Traced<Node>>("late", trace).removeFromParent();
    // On a running stage the events come within the calls themselves, without a step.
    EXPECT_THAT(taken(), ElementsAre("late enter", "late entered", "late exit"));
}

TEST_F(DirectorTest, StageHandlersMayRemoveTheirParent) {
    auto family = std::make_unique<Node>();
    Node& parent = *family;
    parent.add<Traced<Node>>("a", trace).whenEntering = [&] { parent.removeFromParent(); };
    parent.add<Traced<Node>>("b", trace);
    scene().addChild(std::move(family));
    // "b" hears nothing, since its parent was gone before its turn. "a" leaves without ever having
    // been told "entered".
    EXPECT_THAT(taken(), ElementsAre("a enter", "a exit"));

    Node& other = scene().add<Node>();
    other.add<Traced<Node>>("c", trace).whenExiting = [&] { other.removeFromParent(); };
    other.add<Traced<Node>>("d", trace);
    taken();
    other.removeFromParent();
    // Removing the parent again while it is leaving neither repeats an exit nor skips the one of
    // "d".
    EXPECT_THAT(taken(), ElementsAre("c exit", "d exit"));
}

TEST_F(DirectorTest, ACoveredSceneStandsStillAndResumesWithTheTimeLeft) {
    Signal<> signal;
    Scene& below = scene();
    below.after(1, [&] { trace.push_back("action"); });
    below.every(1, [&] { trace.push_back("timer"); });
    below.whileEntered(signal.connect([] { FAIL(); }));
    advance(0.5 - kFrame);
    director().pushScene(std::make_unique<Scene>());
    advance(5);
    signal.emit();
    // Nothing is due in the scene on top, and the timers of the covered one do not count.
    EXPECT_EQ(director().timeToNextStep(), std::nullopt);

    director().popScene();
    advance(0.5);
    EXPECT_THAT(trace, IsEmpty());
    // Only time on top counts: 0.5 s less a frame, then 0.5 s, and this frame makes up the full
    // second.
    step();
    EXPECT_THAT(trace, ElementsAre("timer", "action"));
}

TEST_F(DirectorTest, TheChangesOfOneFrameTakeEffectTogether) {
    push("a");
    step();
    const Weak<Scene> between(&push("b"));
    push("c");
    taken();
    step();
    // "b" came and was covered within one frame, so it neither enters nor exits.
    EXPECT_THAT(taken(), ElementsAre("a exit", "c enter", "c entered"));

    director().popScene();
    director().popScene();
    EXPECT_EQ(scene().name(), "c");
    step();
    EXPECT_THAT(taken(), ElementsAre("c exit", "a enter", "a entered"));
    // Both pops took effect in one step, past "b", which is destroyed without having been shown.
    EXPECT_FALSE(between);

    push("never");
    director().popScene();
    step();
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(DirectorTest, AFadeGoesThroughItsColourAndTakesNoTouch) {
    scene().add<ColorLayer>(Color::hex(0xff0000));
    int taps = 0;
    push("next", {1, Color::white()}).add<ColorLayer>(Color::hex(0x0000ff)).onTap([&] { ++taps; });
    step();
    // The new scene is the current one from the first frame of the fade, while the screen still
    // shows the old one.
    EXPECT_EQ(scene().name(), "next");
    EXPECT_EQ(colorAt({9, 9}), Color::hex(0xff0000));
    advance(0.5);
    // Halfway through, the fade's colour covers everything, and the tap below reaches nobody.
    EXPECT_EQ(colorAt({9, 9}), Color::white());
    tap({9, 9});
    EXPECT_THAT(taken(), ElementsAre("next enter"));

    advance(0.5);
    // "entered" marks the end of the fade, not its start.
    EXPECT_THAT(taken(), ElementsAre("next entered"));
    EXPECT_EQ(colorAt({9, 9}), Color::hex(0x0000ff));
    tap({9, 9});
    EXPECT_EQ(taps, 1);
}

TEST_F(DirectorTest, AChangeDuringAFadeCutsItShort) {
    director().replaceScene(std::make_unique<Scene>(), {1});
    advance(0.2);
    director().replaceScene(std::make_unique<Traced<Scene>>("last", trace), {0.2});
    step();
    engine.screenshot();
    advance(0.2);
    // Only the second fade's 0.2 s are waited for. Nothing is left of the 1 s of the first.
    EXPECT_THAT(taken(), ElementsAre("last enter", "last entered"));
    EXPECT_FALSE(director().isInTransition());
}

}  // namespace
}  // namespace engine
