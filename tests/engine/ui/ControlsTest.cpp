/*
 * Works buttons, bars, check boxes, sliders and text fields through simulated touches and keys,
 * then checks their state, their callbacks and the colours drawn on the screen. Sample points are
 * worked out from a widget's size around kPlace, its centre. The text field tests share a fixture
 * that starts with the field already being edited.
 */
#include <cmath>

#include "engine/scene/Keyboard.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using ControlsTest = WidgetTest;

constexpr Vec2 kPlace{300, 500};
constexpr Color kRed = Color::hex(0xff0000);
constexpr Color kBlue = Color::hex(0x0000ff);

TEST_F(ControlsTest, AButtonIsTouchableAndBrightIndependently) {
    int taps = 0;
    // Disabling takes away both touch and brightness; below, each is given back separately.
    Button& button = scene().add<Button>("tile.png").setEnabled(false);
    button.setPosition(kPlace).onTap([&] { ++taps; });
    tap(kPlace);
    EXPECT_EQ(taps, 0);
    EXPECT_NE(button.grey(), Grey::None);

    button.setTouchEnabled(true);
    tap(kPlace);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(button.isBright());
    EXPECT_EQ(button.setBright(true).grey(), Grey::None);
}

TEST_F(ControlsTest, AButtonShowsThePictureOfItsStateOrZooms) {
    writeImage("red.png", Image(40, 40, kRed));
    writeImage("blue.png", Image(40, 40, kBlue));
    Button& button = scene().add<Button>("tile.png", "red.png", "blue.png");
    button.setSize({200, 200}).setPosition(kPlace);
    // The pictures stand for normal, pressed and not bright. Sliding off the button brings back
    // the normal one although the finger is still down.
    press(kPlace);
    EXPECT_EQ(colorAt(kPlace), kRed);
    moveTo({10, 10});
    EXPECT_EQ(colorAt(kPlace), Color::white());
    release({10, 10});
    button.setBright(false);
    EXPECT_EQ(colorAt(kPlace), kBlue);

    // The button reaches 100 points from its centre, so 103 is black until the press zoom enlarges
    // the picture over it. The node's own scale stays 1.
    const Vec2 justOutside = kPlace + Vec2(103, 0);
    button.setBright(true).setPressZoom(true);
    press(kPlace);
    EXPECT_EQ(colorAt(justOutside), kRed);
    EXPECT_EQ(button.scaleX(), 1);
    release(kPlace);
    EXPECT_EQ(colorAt(justOutside), Color::black());
}

TEST_F(ControlsTest, ABarFillsFromItsEdgeWhetherCutOrSliced) {
    ProgressBar& bar = scene().add<ProgressBar>("tile.png").setFillColor(kRed).setOrigin(Edge::Right).setPercent(25);
    bar.setSize({200, 20}).setPosition(kPlace);
    // The bar spans x 200 to 400, and 25 percent of it from the right is 350 to 400: 355 is
    // filled, 345 is not.
    for (const bool sliced : {false, true}) {
        if (sliced) bar.setFillSlice({4, 4, 4, 4});
        EXPECT_EQ(colorAt({355, 500}), kRed) << sliced;
        EXPECT_EQ(colorAt({345, 500}), Color::black()) << sliced;
    }
    bar.setOpacity(0);
    EXPECT_EQ(colorAt({355, 500}), Color::black());
}

TEST_F(ControlsTest, ACheckBoxTogglesThenFiresButNotWhenSetFromCode) {
    std::vector<bool> heard;
    CheckBox& box = scene().add<CheckBox>("tile.png");
    // The first entry is true just if the box had already changed when the callback ran.
    box.onChange([&](bool selected) { heard.push_back(selected && box.isSelected()); }).setPosition(kPlace);
    tap(kPlace);
    tap(kPlace);
    box.setSelected(true);
    // The swipe ends off the box, so it is no tap and the box stays selected.
    swipe(kPlace, {200, 0});
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_TRUE(box.isSelected());
}

TEST_F(ControlsTest, ABarHoldsItsPercentageInRange) {
    ProgressBar bar("tile.png");
    EXPECT_EQ(bar.size(), kTileSize);
    EXPECT_EQ(bar.setPercent(140).percent(), 100);
    // A value that is not a number becomes 0, as does a progress out of a total of 0.
    EXPECT_EQ(bar.setPercent(std::nan("")).percent(), 0);
    EXPECT_EQ(bar.setProgress(1, 4).percent(), 25);
    EXPECT_EQ(bar.setProgress(1, 0).percent(), 0);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerOnItsTrackOrItsThumb) {
    // No percentage is -1, so it shows that setPercent() did not call back.
    int heard = -1;
    Slider& slider = scene().add<Slider>().setThumb("tile.png").onChange([&](int percent) { heard = percent; });
    slider.setPercent(10).setSize({200, 8}).setPosition(kPlace);
    EXPECT_EQ(heard, -1);
    // The track runs from 200 to 400, so x 350 is 150 of 200 points, or 75 percent.
    tap({350, 500});
    EXPECT_EQ(heard, 75);
    // Starts 15 points above the middle of a track 8 high, so it can catch just the thumb. It ends
    // left of the track, where the value stops at 0.
    swipe({350, 515}, {-300, 40});
    EXPECT_EQ(heard, 0);
    slider.setTouchEnabled(false);
    swipe({200, 515}, {100, 0});
    EXPECT_EQ(slider.percent(), 0);
}

class TextFieldTest : public WidgetTest {
protected:
    TextFieldTest() {
        field.onReturn([this](const std::string& text) { returned.push_back(text); }).setPosition(kPlace);
        // The tap gives the field the keyboard. The members below are initialised before this body
        // runs, so the field is already in the scene.
        tap(kPlace);
    }

    TextField& field = scene().add<TextField>(Size(200, 60));
    Keyboard& keyboard = director().keyboard();
    std::vector<std::string> returned;
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaretWithinTheLimit) {
    field.setMaxLength(4);
    // The line break is dropped, leaving three characters. Left and Backspace then remove 雲, and
    // of the next three characters two fit within the limit of 4, counted in characters and not in
    // bytes.
    keyboard.type("趙\n雲a");
    keyboard.press(EditKey::Left);
    keyboard.press(EditKey::Backspace);
    keyboard.type("子龍也");
    EXPECT_EQ(field.text(), "趙子龍a");
    keyboard.press(EditKey::Home);
    // At the start there is nothing before the caret, so this changes nothing; Delete then takes
    // 趙.
    keyboard.press(EditKey::Backspace);
    keyboard.press(EditKey::Delete);
    // Return hands over the text and ends the editing, so the "x" is lost.
    keyboard.press(EditKey::Return);
    keyboard.type("x");
    EXPECT_THAT(returned, ElementsAre("子龍a"));
    EXPECT_EQ(field.text(), "子龍a");
}

TEST_F(TextFieldTest, ACompositionIsNoTextUntilItIsCommitted) {
    keyboard.type("a");
    const float before = keyboard.receiver()->caretBox().left();
    keyboard.compose("zhao");
    // While a composition is open, Backspace leaves the committed "a" alone.
    keyboard.press(EditKey::Backspace);
    EXPECT_EQ(field.text(), "a");
    EXPECT_GT(keyboard.receiver()->caretBox().left(), before);
    keyboard.type("趙");
    keyboard.compose("yun");
    // Tapping elsewhere returns the text without the unfinished "yun".
    tap({10, 10});
    EXPECT_THAT(returned, ElementsAre("a趙"));
}

TEST_F(TextFieldTest, TheCaretStaysInTheBoxOfALongText) {
    for (const bool multiline : {false, true}) {
        field.setMultiline(multiline);
        keyboard.type(std::string(80, 'w'));
        for (const EditKey key : {EditKey::End, EditKey::Home}) {
            keyboard.press(key);
            EXPECT_TRUE(field.worldBox().contains(keyboard.receiver()->caretBox().center())) << multiline;
        }
    }
}

TEST_F(TextFieldTest, AFieldThatCanNoLongerBeSeenLetsTheKeyboardGo) {
    keyboard.type("a");
    field.hide();
    keyboard.type("b");
    // Shown again before the check: the field doesn't get the keyboard back by reappearing.
    field.show();
    EXPECT_EQ(keyboard.receiver(), nullptr);
    EXPECT_EQ(field.text(), "a");

    Node& panel = scene().add<Node>();
    TextField& inner = panel.add<TextField>(Size(200, 60));
    inner.beginEditing();
    // Hiding an ancestor counts as well, here checked after time has passed.
    panel.hide();
    advance(0.1);
    EXPECT_EQ(keyboard.receiver(), nullptr);
}

TEST_F(TextFieldTest, RemovalGivesTheKeyboardBack) {
    field.removeFromParent();
    advance(0.1);
    EXPECT_EQ(keyboard.receiver(), nullptr);
    // Removal is not a return: the callback stays silent.
    EXPECT_TRUE(returned.empty());
}

}  // namespace
}  // namespace engine
