/*
 * Builds widget trees from JSON written in place or into files and checks the positions, scales,
 * texts and faults that result. Expected numbers follow from a screen of 640 by 960 and from the
 * expressions in the JSON, where w and h measure the parent and H the screen's height. Files have
 * to be written before the layout that reads them, since a file once read is cached. A faulty
 * layout is left without children and its complaint goes to the log, which the tests empty as they
 * check it.
 */
#include "engine/ui/Layout.h"

#include <fmt/core.h>

#include "engine/scene/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, PlacesWidgetsByDefaultsAnchorsAndExpressions) {
    Layout& layout = addLayout(R"({"children": [
        // A comment.
        {"name": "Bar", "image": "tile.png", "size": ["w", 100], "anchor": "top", "children": [
            {"name": "Title", "text": "x"},
            {"name": "Close", "image": "tile.png", "at": ["w - (10+15)*2", "min(h, H)/2"], "z": -1, "tag": 5000000000}]},
        {"name": "Whole"},
        {"name": "Point", "at": [30, 40], "children": [{"name": "Dot", "image": "tile.png"}]}]})");

    // Without a size the root takes the screen's, as "Whole" takes its parent's.
    EXPECT_EQ(layout.size(), screenSize());
    EXPECT_EQ(layout.get("Bar").worldBox(), Rect::between(0, 860, 640, 960));
    EXPECT_EQ(layout.get("Title").worldPosition(), Vec2(320, 910));
    // Close sits in Bar, 640 by 100: 640 - (10 + 15) * 2 is 590, and min(100, 960) / 2 is 50.
    EXPECT_EQ(layout.get("Close").position(), Vec2(590, 50));
    EXPECT_EQ(layout.get("Close").z(), -1);
    // The tag is too large for 32 bits, so it must be read and kept in a wider type.
    EXPECT_EQ(layout.get("Close").tag(), 5'000'000'000);
    EXPECT_EQ(layout.get("Whole").worldBox(), layout.worldBox());
    EXPECT_EQ(layout.get("Dot").worldPosition(), Vec2(30, 40));
}

TEST_F(LayoutTest, RepeatsMakeGridsAndFillInValues) {
    Layout& layout = addLayout(R"({"children": [
        {"name": "Slot{n+6}", "repeat": 5, "columns": 3, "step": [100, -50], "center": true, "at": [300, 500]},
        {"name": "Page{n}", "repeat": 2, "values": {"page": "{n}"}, "children": [
            {"name": "{id}", "text": "{{{page}.{n}}", "at": "{where}", "style": "{look}",
             "repeat": [{"id": "A", "where": [1, 2], "look": "plain"}, {"id": "B", "where": [3, 4], "look": "big"}]}]}],
        "styles": {"plain": {}, "big": {"scale": 2}}})");

    // Counting starts at 1, so the names run from Slot7 to Slot11. Three columns and two rows are
    // centred on 300, 500: x is 200, 300 or 400 and y is 525 or 475. The short last row keeps its
    // columns, which puts Slot11 at x 300.
    EXPECT_EQ(layout.get("Slot7").position(), Vec2(200, 525));
    EXPECT_EQ(layout.get("Slot11").position(), Vec2(300, 475));
    EXPECT_EQ(layout.find("Slot12"), nullptr);
    // "page" holds the outer count, because {n} means the inner one inside the nested repeat. The
    // doubled brace gives a literal one, so the second page's first entry reads "{2.1}".
    EXPECT_EQ(layout.label("Page2/A").text(), "{2.1}");
    // A placeholder that is the whole value can stand for a pair or a style's name, not just for
    // text.
    EXPECT_EQ(layout.get("Page1/B").position(), Vec2(3, 4));
    EXPECT_EQ(layout.get("Page1/B").scaleX(), 2);
}

// Arithmetic pasted into an expression keeps its order of operations; a file's name or a text pasted anywhere stays
// as it is written.
TEST_F(LayoutTest, AValuePastedIntoAnExpressionIsReckonedWhole) {
    Layout& layout = addLayout(R"({"children": [
        {"name": "Hint", "values": {"clear": "100+20", "scene": "a/1", "gain": "3-1"}, "children": [
            {"name": "Bar", "at": [0, "H-140-{clear}"]},
            {"name": "Half", "at": ["{clear}/2", "min(2, 3)*{clear}"]},
            {"name": "Back", "text": "dir/{scene}.png"}, {"name": "Gain", "text": "得 {gain} 分"}]}]})");

    // 960 - 140 - (100 + 20) is 700; pasted without grouping it would be 740.
    EXPECT_EQ(layout.get("Bar").position(), Vec2(0, 700));
    // (100 + 20) / 2 is 60 and 2 * (100 + 20) is 240; ungrouped they would be 110 and 220.
    EXPECT_EQ(layout.get("Half").position(), Vec2(60, 240));
    EXPECT_EQ(layout.label("Back").text(), "dir/a/1.png");
    EXPECT_EQ(layout.label("Gain").text(), "得 3-1 分");
}

TEST_F(LayoutTest, ASpareHeightIsSharedAmongNamedPartsByWeight) {
    // Three even gaps and a row of twice a gap share what a panel's parts leave of the screen's height; the row's
    // tiles share theirs in turn.
    Layout& layout = addLayout(R"({"children": [
        {"name": "Panel", "size": [400, 700], "share": {"of": "H-460", "gap": [3, 1], "row": 2}, "children": [
            {"name": "Button", "at": [0, "{gap}"]},
            {"name": "Row", "size": [100, "100+{row}"], "at": [0, "100+2*{gap}"],
             "share": {"of": "{row}", "under": 1, "over": 3}, "children": [{"name": "Icon", "at": [0, "10+{under}"]}]}]}]})");

    // 960 - 460 leaves 500 for three gaps of weight 1 and a row of weight 2, so one weight is
    // worth 100. The gap is 100 and the row gets 200.
    EXPECT_EQ(layout.get("Button").position(), Vec2(0, 100));
    // Its bottom is 100 + 2 * 100 = 300 and its height 100 + 200 = 300.
    EXPECT_EQ(layout.get("Row").worldBox(), Rect::between(0, 300, 100, 600));
    // The row shares its 200 as 1 to 3, so "under" is 50 and the icon stands at 10 + 50.
    EXPECT_EQ(layout.get("Icon").position(), Vec2(0, 60));

    // In turn: no amount, no part, a weight of 0, a count of 0, a count that isn't whole, and
    // three amounts that are no number.
    for (const char* share : {R"("gap": 1)", R"("of": 100)", R"("of": 100, "gap": 0)", R"("of": 100, "gap": [0, 1])",
                              R"("of": 100, "gap": [2.5, 1])", R"("of": null, "gap": 1)", R"("of": true, "gap": 1)",
                              R"("of": {}, "gap": 1)"}) {
        // For fmt a doubled brace is a literal one, so the innermost pair takes the keys and the
        // braces around it remain JSON.
        const Layout& faulty =
            addLayout(fmt::format(R"({{"children": [{{"name": "Culprit", "share": {{{}}}}}]}})", share));
        EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("share"))) << share;
        EXPECT_TRUE(faulty.children().empty()) << share;
    }
}

TEST_F(LayoutTest, StylesIncludesAndOverridesLayerInOrder) {
    writeFile("styles/palette.json", R"({"colors": {"mud": "#102030"}})");
    // The part after the slash is the opacity. The layout below uses "base" and "mud" without
    // naming the files they come from.
    writeFile("styles/test.json", R"({"base": {"type": "button", "rotation": 10, "scale": 2, "color": "mud/128"}})");
    writeFile("frame.json", R"({"size": [200, 100], "values": {"title": "none", "note": "kept"},
        "children": [{"name": "Title", "text": "{title}"}, {"name": "Note", "text": "{note}"}],
        "timelines": {"In": {"Title": "fadeIn"}}})");
    Layout& layout = addLayout(R"({
        "styles": {"badge": {"style": "base", "scale": 3, "children": [{"name": "Dot"}]}},
        "children": [
            {"name": "Buy", "style": "badge", "rotation": 20, "text": "buy", "children": [{"name": "Own"}]},
            {"name": "Box", "include": "frame.json", "anchor": "center", "values": {"title": "bag"},
             "override": {"Note": {"visible": false}}}]})");

    Button& buy = layout.get<Button>("Buy");
    // "badge" scales by 3 over the 2 of "base", and the widget's own rotation of 20 beats the 10
    // of "base". Colour and type come through both layers unchanged.
    EXPECT_EQ(buy.scaleX(), 3);
    EXPECT_EQ(buy.rotation(), 20);
    EXPECT_EQ(buy.color(), Color::hex(0x102030));
    EXPECT_EQ(buy.opacity(), 128);
    EXPECT_EQ(buy.title().text(), "buy");
    // Children are added up, not replaced: one comes from the style, one from the widget.
    EXPECT_TRUE(buy.find("Dot") && buy.find("Own"));
    // The included file gives the size, 200 by 100, and the including widget the anchor, so the
    // box is centred on 320, 480.
    EXPECT_EQ(layout.get("Box").worldBox(), Rect::between(220, 430, 420, 530));
    // A value given by the includer beats the file's own, and one it leaves out keeps the file's.
    EXPECT_EQ(layout.label("Title").text(), "bag");
    EXPECT_EQ(layout.label("Note").text(), "kept");
    // The override changes just the key it names; the text above is still the file's.
    EXPECT_FALSE(layout.get("Note").isVisible());
    EXPECT_TRUE(layout.get<Layout>("Box").hasTimeline("In"));
}

TEST_F(LayoutTest, AFittedWidgetScalesEvenlyToLieInsideOrCoverItsRoom) {
    // A board drawn for a screen of 1136 on the short, the usual and the tall screen, and a picture 40 square.
    Layout& layout = addLayout(R"({"children": [{"name": "Screen{n}", "size": [640, "{height}"],
        "repeat": [{"height": 960}, {"height": 1136}, {"height": 1386}], "children": [
            {"name": "Board", "size": [640, 1136], "anchor": "center", "fit": "inside"},
            {"name": "Back", "image": "tile.png", "fit": "cover"},
            {"name": "Seal", "image": "tile.png", "fit": "inside", "fitMax": 2},
            {"name": "Icon", "image": "tile.png", "fit": "inside", "fitBox": [20, 30], "anchor": "topLeft"}]}]})");

    // Inside takes the smaller ratio: on the short screen 960 / 1136 is below 640 / 640, on the
    // others the width holds it at 1. Cover takes the larger: 960 / 40 is 24 against 640 / 40,
    // which is 16.
    const std::pair<float, float> expected[] = {{960.0f / 1136, 24}, {1, 28.4f}, {1, 1386.0f / 40}};
    for (int n = 1; n <= 3; ++n) {
        Node& screen = layout.get(fmt::format("Screen{}", n));
        const auto [board, cover] = expected[n - 1];
        EXPECT_FLOAT_EQ(screen.get("Board").scaleX(), board);
        EXPECT_FLOAT_EQ(screen.get("Board").scaleY(), board);
        EXPECT_EQ(screen.get("Board").worldBox().center(), screen.worldBox().center());
        EXPECT_FLOAT_EQ(screen.get("Back").scaleX(), cover);
        const Rect back = screen.get("Back").worldBox();
        const Rect room = screen.worldBox();
        // The picture is square and the screen is not, so it must overhang on one axis; the edges
        // are compared instead of the boxes.
        EXPECT_TRUE(back.left() <= room.left() && back.right() >= room.right() && back.bottom() <= room.bottom() &&
                    back.top() >= room.top());
        // The width would allow 16 times, but fitMax stops it at 2.
        EXPECT_EQ(screen.get("Seal").scaleX(), 2);
        // Fitted to its box of 20 by 30, not to the screen: the smaller of 20 / 40 and 30 / 40.
        EXPECT_EQ(screen.get("Icon").scaleX(), 0.5f);
        EXPECT_EQ(screen.get("Icon").worldBox(), Rect::between(0, screen.size().height - 20, 20, screen.size().height));
    }

    // A fit sets the scale itself and excludes a place or a scale of its own, the other fit keys
    // need a fit beside them, and an unknown kind is refused.
    for (const char* keys :
         {R"("at": [1, 1], "fit": "inside")", R"("fitMax": 1)", R"("fitLeast": 0.5)", R"("fitGap": [1, 1])",
          R"("fitText": 16)", R"("fit": "stretch", "size": 5)", R"("fit": "cover", "size": 5, "scale": 2)"}) {
        const Layout& faulty = addLayout(fmt::format(R"({{"children": [{{"name": "Culprit", {}}}]}})", keys));
        EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("Culprit"))) << keys;
        EXPECT_TRUE(faulty.children().empty()) << keys;
    }
}

// A screen measures a room and fits the widget into it again by the fit its layout declared: the gap kept from the
// room's edges, never larger than the most scale, left out below the least, its anchor on the same point of the room.
TEST_F(LayoutTest, AWidgetFitsAgainIntoARoomByItsDeclaredFit) {
    Layout& layout = addLayout(R"({"children": [{"name": "Room", "size": [300, 300], "children": [
        {"name": "Mark", "size": 100, "anchor": "bottom", "at": [7, 7], "fit": "inside", "fitMax": 1.5, "fitLeast": 0.5,
         "fitGap": [10, 20]}]}]})");
    Node& mark = layout.get("Mark");
    // The gaps leave 280 by 260 of the room, enough for 2.6 times, so the most of 1.5 decides.
    EXPECT_FLOAT_EQ(mark.scaleX(), 1.5f) << "fitted into its parent as it is built, and left where the layout put it";
    EXPECT_EQ(mark.position(), Vec2(7, 7));
    const struct {
        Rect room;
        float scale;
        bool shows;
    } cases[] = {
        {Rect{{0, 0}, {300, 140}}, 1, true},       // the height, less the gaps, binds
        {Rect{{50, 100}, {80, 400}}, 0.6f, true},  // the width binds
        {Rect{{0, 0}, {500, 500}}, 1.5f, true},    // never larger than the most
        {Rect{{0, 0}, {300, 80}}, 0.4f, false},    // too small to read: left out
    };
    for (const auto& [room, scale, shows] : cases) {
        // Starts from the opposite, so the fit itself has to show or hide the widget.
        mark.setVisible(!shows);
        EXPECT_EQ(mark.fitInto(room), shows) << room.size.width << "x" << room.size.height;
        EXPECT_EQ(mark.isVisible(), shows);
        // Scale and position are set even when the widget is left out.
        EXPECT_FLOAT_EQ(mark.scaleX(), scale);
        EXPECT_FLOAT_EQ(mark.scaleY(), scale);
        // The bottom anchor lies on the room's middle, raised by the gap of 20: for the second
        // room that is 90, 120.
        EXPECT_EQ(mark.position(), Vec2(room.center().x, room.bottom() + 20));
    }
    const std::unique_ptr<Node> copy = mark.clone();
    // The room less its gaps would allow 4.6 times, so 1.5 shows that the copy still has its
    // limit.
    copy->fitInto(Rect{{0, 0}, {500, 500}});
    EXPECT_FLOAT_EQ(copy->scaleX(), 1.5f) << "a copy keeps the rule";

    Node plain(Size{100, 50});
    plain.fitInto(Rect{{0, 0}, {50, 50}});
    EXPECT_FLOAT_EQ(plain.scaleX(), 0.5f) << "a node that declares no fit lies inside the room";
}

TEST_F(LayoutTest, AFittedWidgetShrinksButKeepsItsTextsAtTheLeastSize) {
    // A bitmap font of digits 10 wide and 20 high, which is drawn enlarged to a least size.
    writeImage("num/n.png", Image(40, 20, Color::hex(0x00ff00)));
    writeFile("num/n.fnt", R"({"image": "n.png", "lineHeight": 20, "glyphs": {"7": [0, 0, 12, 20, 10]}})");
    // Half the board's height is room on the screen: it is drawn at a half, and so would its texts be.
    Layout& layout = addLayout(R"({"children": [{"name": "Board", "size": [640, 1920], "anchor": "bottomLeft",
        "fit": "inside", "fitText": 16, "children": [
            {"name": "Big", "text": "大", "fontSize": 40},
            {"name": "Small", "text": "小", "fontSize": 20},
            {"name": "Shrunk", "scale": 0.8, "children": [{"name": "Smaller", "text": "更小", "fontSize": 24}]},
            {"name": "Digits", "text": "7777777777", "font": "num/n.fnt", "box": [100, 0]},
            {"name": "Later", "at": [0, 100]}]}]})");
    // The size on the screen: the font size as drawn times the vertical scale of the world
    // transform, which holds as long as nothing is rotated.
    const auto drawnSize = [&](std::string_view name) {
        const Label& label = layout.label(name);
        return label.drawnFontSize() * label.worldTransform().d;
    };
    EXPECT_FLOAT_EQ(layout.get("Board").scaleY(), 0.5f);
    // 40 at a half is 20, above the least size, so it is left as it is.
    EXPECT_FLOAT_EQ(drawnSize("Big"), 20);
    // 20 at a half would be 10, so the label draws at 32 instead.
    EXPECT_FLOAT_EQ(drawnSize("Small"), 16);
    // 0.8 and 0.5 make 0.4, which would leave 24 at 9.6; the label draws at 40.
    EXPECT_FLOAT_EQ(drawnSize("Smaller"), 16);
    EXPECT_FLOAT_EQ(layout.get("Shrunk").scaleX(), 0.8f) << "only the texts grow";
    EXPECT_FLOAT_EQ(layout.get("Smaller").scaleX(), 1) << "in their own space";
    EXPECT_FLOAT_EQ(layout.label("Small").fontSize(), 20) << "as asked";

    // What a screen adds, sets or resizes later keeps the rule: a long name shrinks to its width only so far.
    Label& later = layout.get("Later").add<Label>("後來", "", 18);
    const auto drawnLater = [&] { return later.drawnFontSize() * later.worldTransform().d; };
    // 18 at a half would be 9.
    EXPECT_FLOAT_EQ(drawnLater(), 16);
    later.setMaxWidth(64).setText("後來加上的長長的名字");
    EXPECT_FLOAT_EQ(drawnLater(), 16);
    later.setText("後").setFontSize(40);
    // One character of 40 fits the width of 64, so it isn't shrunk and shows at 20.
    EXPECT_FLOAT_EQ(drawnLater(), 20);
    later.setFontSize(12);
    EXPECT_FLOAT_EQ(drawnLater(), 16);

    // A bitmap font keeps its size and is enlarged, 1.92 times here: its lines break within its box as enlarged.
    const Label& digits = layout.label("Digits");
    EXPECT_FLOAT_EQ(drawnSize("Digits"), 16);
    // Ten digits at 19.2 each take 192, so five fit into 100 and there are two lines. Measured
    // unenlarged they would fill exactly 100 and stay on one.
    EXPECT_EQ(digits.lineCount(), 2);
    // Positions 5 and 10 are the ends of the two lines.
    EXPECT_LE(digits.caretBox(5).right(), digits.size().width);
    EXPECT_LE(digits.caretBox(10).right(), digits.size().width);

    // A text moved out from under the board leaves its least size there, and one moved back takes it again.
    auto moved = layout.get("Small").detach();
    // The tree takes ownership here. The reference stays good for the second move, as detach()
    // hands over the same node.
    auto& small = dynamic_cast<Label&>(scene().addChild(std::move(moved)));
    EXPECT_FLOAT_EQ(small.drawnFontSize(), 20);
    layout.get("Later").addChild(small.detach());
    EXPECT_FLOAT_EQ(drawnSize("Small"), 16);
}

TEST_F(LayoutTest, AFittedWidgetsTextsKeepTheLeastSizeAtTheScalesTheyRestAt) {
    Layout& layout = addLayout(R"({"children": [{"name": "Board", "size": [640, 1920], "anchor": "bottomLeft",
        "fit": "inside", "fitText": 16, "children": [
            {"name": "Shrunk", "children": [{"name": "Smaller", "text": "更小", "fontSize": 24}]},
            {"name": "Hidden", "scale": 0, "children": [{"name": "Unseen", "text": "藏", "fontSize": 20}]},
            {"name": "Tiny", "scale": 0.001, "children": [{"name": "Speck", "text": "點", "fontSize": 20}]},
            {"name": "Field", "type": "input", "size": [400, 80], "text": "名字", "fontSize": 20}]}]})");
    const auto drawnSize = [&](std::string_view name) {
        const Label& label = layout.label(name);
        return label.drawnFontSize() * label.worldTransform().d;
    };
    EXPECT_FLOAT_EQ(drawnSize("Smaller"), 16);

    // A scale set between the text and the board counts from the next frames on.
    layout.get("Shrunk").setScale(0.5f);
    // The label is refitted as time advances, not within setScale(), so this must come before the
    // check.
    advance(0.1);
    EXPECT_FLOAT_EQ(drawnSize("Smaller"), 16);
    // One that an action animates counts once it stops; meanwhile the text keeps its size.
    const float resting = layout.label("Smaller").drawnFontSize();
    layout.get("Shrunk").runAction(act::scaleTo(0.5, 0.25f));
    advance(0.25);
    // Halfway through the action, the drawn size hasn't followed the changing scale.
    EXPECT_FLOAT_EQ(layout.label("Smaller").drawnFontSize(), resting);
    advance(0.5);
    // At rest the scales make 0.125, and the label draws at 128.
    EXPECT_FLOAT_EQ(drawnSize("Smaller"), 16);
    // A text under a scale of 0, or one too small to be read, keeps its own size and is fitted once it shows.
    EXPECT_FLOAT_EQ(layout.label("Speck").drawnFontSize(), 20);
    layout.get("Hidden").runAction(act::scaleTo(0.2, 1));
    layout.get("Tiny").runAction(act::scaleTo(0.2, 1));
    advance(0.5);
    EXPECT_FLOAT_EQ(drawnSize("Unseen"), 16);
    EXPECT_FLOAT_EQ(drawnSize("Speck"), 16);

    // A field's text grows in place, and the field sets it in its middle; the caret stands at its end, as high as
    // the line.
    auto& field = dynamic_cast<TextField&>(layout.get("Field"));
    const Label* text = nullptr;
    // The lambda receives itself as an argument, since it can't call itself by name. The search
    // picks the label by its text, which the hint doesn't share.
    const auto findText = [&](const auto& self, const Node& node) -> void {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == "名字") text = label;
        for (const Node* child : node.children()) self(self, *child);
    };
    findText(findText, field);
    // Asserted, not just expected, because the lines below dereference it.
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->worldBox().center().y, field.worldBox().center().y, 0.01f);
    field.beginEditing();
    const Rect caret = director().keyboard().receiver()->caretBox();
    // Index 2 is behind the second and last character; the transform brings the label's own caret
    // box into world space to compare with the field's.
    const Rect end = text->worldTransform().apply(text->caretBox(2));
    EXPECT_NEAR(caret.left(), end.left(), 0.01f);
    // A line is 1.2 times the font size high, so the caret measures 19.2.
    EXPECT_NEAR(caret.size.height, 16 * 1.2f, 0.01f);
    EXPECT_NEAR(caret.bottom(), end.bottom(), 0.01f);

    // Once a scale that moved it holds still, the field refits and rests: its hint, hidden under a text, is never
    // updated and is not waited for.
    field.endEditing();
    // Ends at the scale it started from after 0.2 seconds, which leaves time for the field to
    // settle.
    field.runAction(act::sequence({act::scaleTo(0.1, 0.8f), act::scaleTo(0.1, 1)}));
    advance(0.5);
    EXPECT_EQ(director().pace(), std::nullopt);
    EXPECT_NEAR(text->drawnFontSize() * text->worldTransform().d, 16, 0.01f);
}

TEST_F(LayoutTest, EveryTypeIsBuiltAndSurvivesCloning) {
    Layout& layout = addLayout(R"({"children": [
        {"name": "Check", "type": "checkbox", "image": "tile.png", "mark": "tile.png", "text": "a", "selected": true},
        {"name": "Slider", "type": "slider", "bar": "tile.png", "thumb": "tile.png", "percent": 30},
        {"name": "Input", "type": "input", "size": [200, 40], "text": "abc", "placeholder": "name"},
        {"name": "Scroll", "type": "scroll", "size": 100, "content": ["w", 500], "children": [
            {"name": "Head", "size": 10, "anchor": "topLeft"}]},
        {"name": "List", "type": "list", "size": 100, "item": {"size": ["w", 80]}, "children": [{"size": 30}]},
        {"name": "Pages", "type": "pages", "children": [{"repeat": 3}]},
        {"name": "Table", "type": "table", "cell": ["w", 50]}]})");
    Node& copy = scene().addChild(layout.clone());
    // The original goes before the checks, so the copy can't lean on it.
    layout.removeFromParent();
    advance(0.1);

    EXPECT_TRUE(copy.get<CheckBox>("Check").isSelected());
    // One child for the mark and one for the text.
    EXPECT_EQ(copy.get<CheckBox>("Check").children().size(), 2);
    EXPECT_EQ(copy.get<Slider>("Slider").percent(), 30);
    EXPECT_EQ(copy.get<TextField>("Input").text(), "abc");
    // 500 of content in a view 100 high leaves 400 to scroll.
    EXPECT_EQ(copy.get<ScrollView>("Scroll").maxOffset(), 400);
    // The head hangs at the top left of the taller content, and the list opens at its top, level
    // with the view's.
    EXPECT_EQ(copy.get("Head").worldBox().top(), 100);
    // The item's template is cloned too, and its "w" is the list's width of 100.
    EXPECT_EQ(copy.get<ListView>("List").addItem().size(), Size(100, 80));
    // Depends on the item just added: 30 and 80 make 110, which is 10 more than the list shows.
    EXPECT_EQ(copy.get<ListView>("List").maxOffset(), 10);
    EXPECT_EQ(copy.get<PageView>("Pages").pageCount(), 3);
    copy.get<TableView>("Table").reloadData(100);
    // A hundred cells of 50 in a table that takes the screen's height.
    EXPECT_EQ(copy.get<TableView>("Table").maxOffset(), 5000 - 960);
}

TEST_F(LayoutTest, AFaultNamesTheFileAndTheWidgetAndLeavesTheLayoutEmpty) {
    // Includes itself, so reading it must end with a complaint and not go on without end.
    writeFile("loop.json", R"({"children": [{"include": "loop.json"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("colour": "#ffffff")", "unknown key \"colour\""},
        {R"("image": "tile.png", "fontSize": 3)", "unknown key \"fontSize\""},
        {R"("type": "knob")", "unknown type"},
        {R"("style": "none")", "unknown style"},
        {R"("style": "self")", "extends itself"},
        {R"("at": ["w/", 0])", "a number is missing"},
        {R"("at": ["1/0", 0])", "no finite value"},
        {R"("at": [1, 2, 3])", "not a pair"},
        {R"("visible": "yes")", "visible"},
        {R"("color": "#12345g")", "unknown colour"},
        {R"("text": "{nothing}")", "unknown name nothing"},
        {R"("override": {"Absent": {}})", "Absent"},
        {R"("include": "loop.json")", "holds itself"},
    };
    for (const auto& [keys, complaint] : cases) {
        // "Fine" has no fault of its own, yet it is dropped along with the culprit: a layout is
        // built whole or not at all.
        const Layout& layout = addLayout(R"({"styles": {"self": {"style": "self"}},
            "children": [{"name": "Fine"}, {"name": "Culprit", )" +
                                         keys + "}]}");
        // Exactly one fault for each case, naming the file, the widget and the cause.
        EXPECT_THAT(log.takeFaults(),
                    ElementsAre(AllOf(HasSubstr(".json"), HasSubstr("Culprit"), HasSubstr(complaint))));
        EXPECT_TRUE(layout.children().empty()) << keys;
    }

    addLayout(R"({"timelines": {"In": {"Culprit": {"ofset": [0, 1]}}}})");
    addLayout("{\n\"children\": [");
    EXPECT_THAT(log.takeFaults(), ElementsAre(AllOf(HasSubstr("Culprit"), HasSubstr("ofset")), HasSubstr("line 2")));
}

TEST_F(LayoutTest, AFileMadeForAParentMeasuresItsWidthAndHeightByIt) {
    // A list's item, laid out against the list.
    writeFile("item.json", R"({"size": ["w", "h/4"], "children": [{"name": "Name", "at": ["w/2", "h-10"]}]})");
    // The size given stands for the parent's: w is 300 and h / 4 is 100.
    Layout item("item.json", Size(300, 400));
    EXPECT_EQ(item.size(), Size(300, 100));
    // The child is measured by the item and not by the list: 300 / 2 and 100 - 10.
    EXPECT_EQ(item.get("Name").position(), Vec2(150, 90));
    EXPECT_EQ(Layout("item.json").size(), Size(screenSize().width, screenSize().height / 4)) << "else the screen's";
}

TEST_F(LayoutTest, AFileIsReadOnceUntilThePurge) {
    writeFile("tile.json", R"({"name": "Old"})");
    EXPECT_EQ(Layout("tile.json").name(), "Old");
    writeFile("tile.json", R"({"name": "New"})");
    // Rewriting the file doesn't touch what was already read.
    EXPECT_EQ(Layout("tile.json").name(), "Old");
    purgeCaches();
    EXPECT_EQ(Layout("tile.json").name(), "New");
}

}  // namespace
}  // namespace engine
