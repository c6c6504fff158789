/*
 * Sends presses, drags, wheel turns and the back key through a staged scene and checks which
 * handlers answer, and in what order. The handlers write into one trace held by the fixture, and
 * taken() empties it, so an expectation covers just the steps since the one before. Depth,
 * visibility and swallowing decide who hears a touch, while an ancestor that watches drags can
 * still take a press over.
 */
#include "engine/scene/Keyboard.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

constexpr Size kPad{100, 100};
// In a box of kPad's size at the origin, the first point lies inside and the second well outside.
constexpr Vec2 kOn{50, 50}, kOff{300, 300};

/// Takes a touch once it has moved 20 points up, and uses the wheel.
class Scroller : public Node {
public:
    explicit Scroller(Trace& trace) : Node(Size{100, 400}), trace_(trace) {
        setTouchEnabled(true);
        setWatchesDrags(true);
    }

private:
    bool onDrag(TouchPhase phase, const Touch& touch) override {
        if (phase == TouchPhase::Ended) trace_.push_back("drag ended");
        // Strictly more than 20 points: a drag of 10 leaves the press with the child, one of 40
        // takes it.
        return touch.position.y - touch.start.y > 20;
    }
    bool onWheel(Vec2) override {
        trace_.push_back("wheel");
        return true;
    }

    Trace& trace_;
};

class TouchTest : public StageTest {
protected:
    Callback note(std::string text) {
        return [this, text] { trace.push_back(text); };
    }
    // The lambdas copy name and claim, because both parameters are gone by the time a touch
    // arrives.
    Node& listener(Node& parent, int z, std::string name, TouchClaim claim) {
        return parent.addAt<Node>(z).listenToTouches({
            .began =
                [=, this](const Touch&) {
                    trace.push_back(name);
                    return claim;
                },
            .moved = [=, this](const Touch&) { trace.push_back(name + " moved"); },
            .ended = [=, this](const Touch&) { trace.push_back(name + " ended"); },
        });
    }
    Node& pad(Node& parent) {
        // Records just the two ways a press can end; a completed tap adds its own word after
        // "released".
        return parent.add<Node>(kPad).onTap(note("tap")).onPress([this](TouchPhase phase, const Touch&) {
            if (phase == TouchPhase::Ended) trace.push_back("released");
            if (phase == TouchPhase::Cancelled) trace.push_back("cancelled");
        });
    }
    // Leaves the trace empty, so words from an earlier step can't satisfy a later expectation.
    Trace taken() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(TouchTest, GoesTopDownUntilSwallowedAndAStillClickBringsNoMove) {
    listener(scene(), -1, "beneath", TouchClaim::Watch);
    listener(scene(), 5, "top", TouchClaim::Watch).setOpacity(0);
    Node& parent = listener(scene(), 0, "parent", TouchClaim::Decline);
    listener(parent, -1, "behind", TouchClaim::Swallow);
    listener(parent, 0, "older", TouchClaim::Decline);
    listener(parent, 0, "newer", TouchClaim::Decline);
    listener(scene().addAt<Node>(9).hide(), 0, "hidden", TouchClaim::Swallow);

    // Children at z 0 and above come before their parent, newest first, and those below 0 after
    // it. "behind" swallows, so "beneath" hears nothing. Opacity 0 doesn't keep "top" from
    // hearing, but a hidden parent silences its child. Those that declined get no end.
    press(kOn);
    moveTo(kOn);
    release(kOn);
    EXPECT_THAT(taken(), ElementsAre("top", "newer", "older", "parent", "behind", "top ended", "behind ended"));
}

TEST_F(TouchTest, APressEndsAsATapOnlyOnItsNode) {
    Node& button = pad(scene());
    drag(kOn, kOff);
    EXPECT_THAT(taken(), ElementsAre("cancelled"));

    press(kOn);
    // Hiding and disabling the node in mid-press doesn't cancel it: the release still counts as a
    // tap.
    button.hide().setTouchEnabled(false);
    release(kOn);
    EXPECT_THAT(taken(), ElementsAre("released", "tap"));

    button.show().setTouchEnabled(true);
    press(kOn);
    director().pushScene(std::make_unique<Scene>());
    // The step lets the pushed scene take over, which cancels the press; the release after it adds
    // nothing.
    step();
    release(kOn);
    EXPECT_THAT(taken(), ElementsAre("cancelled"));
}

TEST_F(TouchTest, AHandlerMayReplaceItself) {
    Node& button = scene().add<Node>(kPad);
    // The handler reads text after replacing itself, so the running closure must outlive the
    // replacement. Forty characters exceed the inline buffer of common std::string
    // implementations, which puts the text on the heap.
    button.onTap([&, text = std::string(40, 'x')] {
        button.onTap(note("second"));
        trace.push_back(text);
    });
    tap(kOn);
    tap(kOn);
    EXPECT_THAT(taken(), ElementsAre(std::string(40, 'x'), "second"));
}

TEST_F(TouchTest, ALockedNodeNeitherAnswersNorLetsThrough) {
    scene().add<Node>(kPad).onTap(note("beneath"));
    Node& button = scene().add<Node>(kPad).onTap(note("button"));
    button.lockTouchFor(1);
    tap(kOn);
    EXPECT_THAT(taken(), IsEmpty());

    advance(1);
    // With the lock run out, the upper button answers first and now lets the tap through to the
    // one beneath.
    button.setSwallowTouches(false);
    tap(kOn);
    EXPECT_THAT(taken(), ElementsAre("button", "beneath"));
}

TEST_F(TouchTest, AScrollingAncestorStealsAPressThatWasSwallowed) {
    pad(scene().add<Scroller>(trace));
    drag(kOn, kOn + Vec2{0, 10});
    EXPECT_THAT(taken(), ElementsAre("released", "tap", "drag ended"));
    drag(kOn, kOn + Vec2{0, 40});
    director().turnWheel(kOn, {0, 1});
    EXPECT_THAT(taken(), ElementsAre("cancelled", "drag ended", "wheel"));

    // Lies over the scroller and keeps both the drag and the wheel from it.
    scene().add<Node>().swallowAllTouches();
    drag(kOn, kOn + Vec2{0, 40});
    director().turnWheel(kOn, {0, 1});
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(TouchTest, TheBackKeyAndATouchElsewhereEndTheEditing) {
    struct Field final : TextReceiver {
        explicit Field(Trace& trace) : trace(trace) {}
        void onTextInput(std::string_view text) override { trace.emplace_back(text); }
        void onComposition(std::string_view) override {}
        void onEditKey(EditKey) override {}
        void onFocusLost() override { trace.push_back("lost"); }
        bool isShown() const override { return true; }
        Rect inputBox() const override { return {{}, kPad}; }
        Rect caretBox() const override { return {}; }
        Trace& trace;
    } field(trace);
    Keyboard& keyboard = director().keyboard();
    scene().onBackKey(note("back"));
    scene().add<Node>().hide().onBackKey(note("hidden"));

    Subscription focus = keyboard.focus(field);
    // A tap inside inputBox() keeps the focus; the later one at kOff ends it, so "unheard" reaches
    // nobody.
    tap(kOn);
    keyboard.type("桃");
    tap(kOff);
    keyboard.type("unheard");
    EXPECT_THAT(taken(), ElementsAre("桃", "lost"));

    focus = keyboard.focus(field);
    // The first press is spent on ending the editing, the second reaches the scene. The hidden
    // node gets neither.
    director().pressBackKey();
    director().pressBackKey();
    EXPECT_THAT(taken(), ElementsAre("lost", "back"));
}

}  // namespace
}  // namespace engine
