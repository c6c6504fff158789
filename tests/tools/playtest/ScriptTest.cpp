/*
 * Exercises the playtest script language: how lines are parsed, how targets are found, how taps,
 * shots and the legibility check behave, and what ends a run. Many tests put nodes of their own
 * into the running scene, so that the expected result follows from known positions and sizes.
 * play() takes lines that must pass, and failureOf() returns the report of those that must not.
 * The scene lasts from one call to the next within a test, so earlier lines prepare later ones.
 */
#include "playtest/Script.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "playtest/Messages.h"
#include "proto/hub.pb.h"
#include "support/play/PlayTest.h"

namespace playtest {
namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

class Script : public PlayTest {
protected:
    /// The report of a script that is to fail.
    std::string failureOf(std::string_view script) { return runScript(harness, "probe", script).value_or("it passed"); }

    // Boxes share one level, so of two that overlap the one added later lies on top.
    Node& addBox(Node& parent, std::string name, Vec2 corner) {
        return parent.addAt<Node>(1000, Size(100, 50)).setName(std::move(name)).setPosition(corner);
    }
};

TEST_F(Script, AFailureReportsItsLineAScreenshotAndTheTree) {
    const auto shot = defaultShotsFolder() / "probe-failed.png";
    // A picture left by an earlier run would satisfy the last check.
    std::filesystem::remove(shot);
    EXPECT_THAT(failureOf("# comment\nstart veteran\n\nsee Nothing\nunknown"),
                AllOf(HasSubstr("probe:4: FAILED: see Nothing"), HasSubstr(shot.string()), HasSubstr("LoginBtn [")));
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(Script, TheMonkeyDeclinesTheExitQuestionAndPlaysOn) {
    // The back key raises the exit question, and the monkey's single step must answer it with no.
    play("login veteran\nback\nwait 1\nsee ConfirmBoxLayer\nmonkey 1\nabsent ConfirmBoxLayer");
}

TEST_F(Script, MalformedLinesFail) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},         {"server dance", "unknown command"},
        {"wait soon", "not a number"},        {"server mute now", "too many arguments"},
        {"see \"open", "not closed"},         {"see Row#0", "count from 1"},
        {"sent NO_SUCH_REQ", "catalogue"},    {"sent DIR_REQ Colour: 1", "Colour"},
        {"tap LoginBtn", "not been started"}, {"start nobody", "prepared accounts"},
    };
    // No game is started here, and "tap LoginBtn" fails for that reason. The other lines must be
    // refused for their wording, not for the missing game.
    for (const auto& [line, reason] : cases) EXPECT_THAT(failureOf(line), HasSubstr(reason)) << line;
}

TEST_F(Script, ChecksThatDoNotHoldFail) {
    // This check uses up the login's AUTH_REQ, so the same line in the loop finds no further one.
    play("login veteran\nsent AUTH_REQ");
    for (const char* line : {"see PlayerName \"桃園\"", "absent PlayerName", "gone PlayerName", "unsent DIR_REQ",
                             "sent AUTH_REQ", "no-more LOGIN_REQ", "server give card 999999", "exited"}) {
        EXPECT_THAT(failureOf(line), HasSubstr("FAILED")) << line;
    }
}

TEST_F(Script, ErrorsAndMissingThingsEndTheRunUnlessExcused) {
    play("start veteran");
    // The error comes from a timer and not from a command, yet it must fail the line that is
    // running at the time.
    harness.scene().after(0.1, [] { throw std::runtime_error("broken handler"); });
    EXPECT_THAT(failureOf("wait 1"), HasSubstr("broken handler"));
    harness.scene().add<Sprite>("no/such.png");
    EXPECT_THAT(failureOf("wait 1"), HasSubstr("no/such.png"));
    // The excuse names one path. The picture reported before is still in the scene but does not
    // fail these later lines.
    play("allow-missing no/other.png");
    harness.scene().add<Sprite>("no/other.png");
    play("wait 1");
}

// What counts is the size on screen: a scaled parent and a width that the text is fitted to both shrink it.
TEST_F(Script, SmallTextIsIllegibleUnlessExcused) {
    play("start veteran\nlegible");
    Node& holder = addBox(harness.scene(), "Holder", {100, 300});
    auto& fine = holder.add<Label>("十六", "", 16);
    fine.setName("Fine");
    play("legible");
    // The label's 16 passed at full scale; 16 times 0.9 is 14.4, which is too small.
    holder.setScale(0.9f);
    EXPECT_THAT(failureOf("legible"), HasSubstr("Fine \"十六\" at 14.4"));
    holder.setScale(1);
    // Ten full-width characters at 16 take about 160, so fitting them into 80 roughly halves their
    // size.
    fine.setText("一段放不下的長長的話").setMaxWidth(80);
    EXPECT_THAT(failureOf("legible"), HasSubstr("Fine"));
    play("legible Fine");
    // A hidden label is not judged, so the check passes without naming it.
    fine.setVisible(false);
    play("legible");
}

TEST_F(Script, TargetsMeanWhatIsOnScreen) {
    play("start veteran");
    // The panel is 400 wide and clips. The last row starts at 380 and reaches 480, so most of it
    // is cut off and it does not count as a third row.
    Node& panel = addBox(harness.scene(), "Panel", {100, 100}).setSize({400, 50}).setClipping(true);
    addBox(panel, "Row", {0, 0}).hide();
    Node& first = addBox(panel, "Row", {100, 0});
    Node& second = addBox(panel, "Row", {200, 0}).setTag(7);
    addBox(panel, "Row", {380, 0});
    Node& text = second.add<Label>("a/b #1");
    text.centerInParent();

    // Numbers count from 1 over the rows on screen, so the hidden row takes none and the plain
    // name means the row at 100. "@7" goes by tag, and a quoted part matches within a label's
    // text, where "/" and "#" are ordinary characters. A node is not found inside itself, hence no
    // Panel/Panel.
    const std::pair<const char*, Node*> cases[] = {
        {"Panel/Row", &first},      {"Panel/Row#2", &second}, {"Panel/Row#3", nullptr},   {"Panel/Row@7", &second},
        {"Row#2/\"a/b #\"", &text}, {"Row#1/\"a\"", nullptr}, {"Panel/Row/Label", &text}, {"Panel/Panel", nullptr},
    };
    for (const auto& [path, node] : cases) EXPECT_EQ(harness.find(Target(path)), node) << path;
    // Text that is fully transparent counts as absent.
    text.setOpacity(0);
    play("absent \"a/b\"");
}

TEST_F(Script, ATapWaitsForItsTargetAndGoesToWhateverCoversIt) {
    play("start veteran");
    std::string taps;
    Node& button = addBox(harness.scene(), "Lower", {100, 100}).onTap([&] { taps += "lower "; });
    // The lock lasts five seconds: "tap!" does not wait for its end and is lost, while the plain
    // tap waits and gets through.
    button.lockTouchFor(5);
    play("tap! Lower");
    EXPECT_EQ(taps, "");
    play("tap Lower");
    addBox(harness.scene(), "Upper", {100, 100}).onTap([&] { taps += "upper"; });
    // The tap aims at the place of Lower, and like a finger it reaches the box on top.
    play("tap Lower");
    EXPECT_EQ(taps, "lower upper");
}

TEST_F(Script, AShotWaitsUntilWhatEndsHasEndedAndLoopsPlayOn) {
    play("start veteran");
    Node& sliding = addBox(harness.scene(), "Sliding", {0, 100});
    // Nothing moves for the first 0.2 seconds, so a shot that went by stillness alone would be
    // taken too early.
    sliding.runAction(act::sequence({act::delay(0.2), act::moveBy(1.5, {200, 0})}));
    Node& bobbing = addBox(harness.scene(), "Bobbing", {0, 300});
    bobbing.runAction(act::forever(act::sequence({act::moveBy(0.5, {0, 20}), act::moveBy(0.5, {0, -20})})));
    // What fades in inside a loop is waited for, though the loop carries it up and down.
    Node& fading = addBox(bobbing, "Fading", {10, 10});
    // The node stays invisible for 1.5 seconds and needs as long again to appear, so a full
    // opacity shows that the shot waited about three seconds.
    fading.setOpacity(0).runAction(act::sequence({act::delay(1.5), act::fadeTo(1.5, 255)}));
    auto& counter = harness.scene().add<Label>("0", "Arial", 20);
    int count = 0;
    counter.everyFrame([&](double) {
        // A text that keeps changing also delays the shot, which must come after the 90th change.
        if (count < 90) counter.setText(std::to_string(++count));
    });
    play("shot probe-settled");
    EXPECT_EQ(sliding.position(), Vec2(200, 100));
    EXPECT_EQ(counter.text(), "90");
    EXPECT_EQ(fading.opacity(), 255);

    // Now the text changes without end: the plain shot gives up and names the label, while "shot!"
    // is taken regardless.
    counter.everyFrame([&](double) { counter.setText(std::to_string(++count)); });
    EXPECT_THAT(failureOf("shot probe-restless"), HasSubstr("never settles: Label is changing"));
    play("shot! probe-restless");
}

TEST(ScriptFields, ZerosMustBePresentAndListsMatchWhole) {
    const auto parse = [](const char* fields) { return parseFields(cs::CardBag::default_instance(), fields); };
    const auto sent = parse("Cards { ID: 1 Lvl: 0 } Cards { ID: 2 }");
    // An empty pattern matches anything. A zero matches only where the field was really sent, as
    // Lvl was and Maxnum was not. A list must have the same number of entries, but each entry in
    // the pattern may name just some of its fields.
    EXPECT_TRUE(hasFields(*sent, *parse("")));
    EXPECT_TRUE(hasFields(*sent, *parse("Cards { Lvl: 0 } Cards { ID: 2 }")));
    EXPECT_FALSE(hasFields(*sent, *parse("Maxnum: 0")));
    EXPECT_FALSE(hasFields(*sent, *parse("Cards { ID: 1 }")));
}

}  // namespace
}  // namespace playtest
