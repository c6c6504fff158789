/*
 * Plays timelines written as layout JSON and samples the widgets at chosen times, so the expected
 * values follow from the tracks in the fixture. An optional callback counts the ends.
 */
#include "engine/ui/Layout.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

class TimelineTest : public WidgetTest {
protected:
    Layout& layout = addLayout(R"({
        "children": [{"name": "Box", "at": [100, 200], "scale": 2, "opacity": 100},
                     {"name": "Slot{n}", "repeat": 3, "at": [0, 0]}],
        "timelines": {
            "In": {"Box": {"offset": [[-100, 0], [0, 0]], "zoom": [0.5, 1], "fade": [0, 1], "time": 1}},
            "Out": "reverse In",
            "Keys": {"Box": {"rotation": {"0": 0, "1 in": 100, "10": 190}, "visible": {"0": true, "2": false}}},
            "Twice": {"Box": [{"rotation": [10, 20], "time": 1}, {"rotation": [50, 60], "time": 1, "delay": 2}]},
            "Rows": {"Slot*": {"position": [[0, 0], ["n*10", 0]], "time": 1, "stagger": 1}},
            "Spin": {"loop": true, "Box": {"rotation": [0, 360], "time": 1}}}})");
    // Looked up in layout, which must therefore be declared first.
    Node& box = layout.get("Box");
    int ends = 0;
    Callback countEnd = [this] { ++ends; };
};

TEST_F(TimelineTest, RelativeTracksStartFromTheRestHoweverOftenTheyAreInterrupted) {
    layout.play("In");
    EXPECT_EQ(box.position(), Vec2(0, 200));
    // Halfway, each track is applied to the rest: 100 - 50, 2 * 0.75 and 100 * 0.5.
    advance(0.5);
    EXPECT_NEAR(box.position().x, 50, 0.1);
    EXPECT_NEAR(box.scaleX(), 1.5, 0.01);
    EXPECT_NEAR(box.opacity(), 50, 0.1);

    layout.play("Out");
    advance(1.1);
    EXPECT_EQ(box.position(), Vec2(0, 200));
    layout.play("In");
    advance(1.1);
    EXPECT_EQ(box.position(), Vec2(100, 200));
    EXPECT_EQ(box.scaleX(), 2);
    EXPECT_EQ(box.opacity(), 100);

    // A position set from outside becomes the new rest, so the offset now ends there and not at
    // 100, 200.
    box.setPosition({300, 300});
    layout.play("In");
    advance(1.1);
    EXPECT_EQ(box.position(), Vec2(300, 300));
}

TEST_F(TimelineTest, TimedKeysEaseAndFollowEachOther) {
    layout.play("Keys");
    advance(0.5);
    // Easing in squares the progress: 100 * 0.5 * 0.5. After 1 s the angle grows by 90 over 9 s,
    // which gives 120 at 3 s.
    EXPECT_NEAR(box.rotation(), 25, 0.1);
    advance(1);
    EXPECT_TRUE(box.isVisible());
    advance(1.5);
    EXPECT_NEAR(box.rotation(), 120, 0.1);
    EXPECT_FALSE(box.isVisible());

    // Keys runs for 10 s and would go on turning the same box.
    layout.stop("Keys");
    layout.play("Twice");
    advance(1.5);
    // The first track's end holds through the gap; the second must not show its 50 before its
    // delay of 2 s is over.
    EXPECT_EQ(box.rotation(), 20);
    advance(1);
    EXPECT_NEAR(box.rotation(), 55, 0.1);
}

TEST_F(TimelineTest, APrefixStaggersItsWidgetsAndOutlivesTheirRemoval) {
    layout.play("Rows", countEnd);
    // The slots start 1 s apart: the first is done at 10, the second is halfway to 20, the third
    // has not begun. The whole ends at 3 s, even with the second removed.
    advance(1.5);
    EXPECT_EQ(layout.get("Slot1").position().x, 10);
    EXPECT_NEAR(layout.get("Slot2").position().x, 10, 0.1);
    EXPECT_EQ(layout.get("Slot3").position().x, 0);
    layout.get("Slot2").removeFromParent();
    advance(1.4);
    EXPECT_EQ(ends, 0);
    advance(0.2);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTest, RestartingForgetsTheCallbackAndALoopNeverEnds) {
    layout.play("In", countEnd);
    advance(0.5);
    // This run does reach its end below, so a count of 0 shows that the first callback was
    // dropped.
    layout.play("In");
    layout.play("Spin", countEnd);
    advance(2.25);
    EXPECT_EQ(ends, 0);
    // A loop is ambient, sampled every other frame, so it may be a frame (6 degrees) behind.
    EXPECT_NEAR(box.rotation(), 87, 3.1);
}

TEST_F(TimelineTest, TheCallbackMayPlayAgainOrRemoveTheLayout) {
    layout.play("In", [&] {
        layout.play("In", [&] {
            ++ends;
            layout.removeFromParent();
        });
    });
    advance(2.2);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTest, InASequenceItIsOverBeforeTheNextAction) {
    Vec2 seen;
    // The timeline ends at 1.21 s. The call must see its final values, and the 7 must last, so no
    // later step may write the position again.
    scene().runSequence({act::delay(0.21), layout.timeline("In"), act::call([&] {
                             seen = box.position();
                             box.setX(7);
                         })});
    advance(1.5);
    EXPECT_EQ(seen, Vec2(100, 200));
    EXPECT_EQ(box.position().x, 7);
}

TEST_F(TimelineTest, AnUnknownOneIsReportedAndStillEnds) {
    layout.play("Absent", countEnd);
    advance(0.1);
    // The callback comes even so, so that whoever waits for the end is not left hanging.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.takeFaults().size(), 1);
}

}  // namespace
}  // namespace engine
