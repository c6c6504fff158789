#include "engine/scene/Label.h"

#include <filesystem>
#include <set>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fonts.h"
#include "support/stage/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class LabelTest : public StageTest {
protected:
    LabelTest() { useFullFont(); }

    /// The text with a bar wherever a new line starts.
    static std::string linesOf(const Label& label) {
        const std::u32string text = decodeUtf8(label.text());
        std::u32string marked;
        for (size_t i = 0; i < text.size(); ++i) {
            if (i > 0 && label.caretBox(i).bottom() < label.caretBox(i - 1).bottom()) marked += U'|';
            marked += text[i];
        }
        return encodeUtf8(marked);
    }
};

TEST_F(LabelTest, BreaksLinesAsChineseAndEnglishWant) {
    struct Case {
        std::string lines;
        HAlign alignment = HAlign::Left;
        float box = 100;
    };
    // At 20 points a box of 100 takes five Chinese characters to a line, and one of 200 ten.
    for (const auto& [expected, alignment, box] : std::initializer_list<Case>{
             // No line starts with a closing mark or ends with an opening one; words and numbers stay whole.
             {"一二三四|五，六"},
             {"一二三四|「五」六"},
             {"一二三四|五……六"},
             {"一二三|10000"},
             {"hello |wonderful"},
             {"012345678|9012"},
             // A newline is the writer's own: a line of one character after it stays.
             {"一\n|二"},
             // No last line of one character, punctuation or not: the line above lends it one.
             {"一二三四|五六"},
             {"一二三|四五，"},
             {"一二三|四「五」"},
             {"一二三四五|六七八九|十甲"},
             {"hello |world a"},
             // A filled line keeps a number with its measure word and an ordinal with its "第", where another break
             // is at hand, but may part a number from the noun after it.
             {"一二三|100次五六"},
             {"一二三四|第3天五"},
             {"一二10000|鑽石"},
             // A centred text of two or three lines is set in lines of about the same width, broken after a pause
             // where one is a character away.
             {"一二三四五六|七八九十甲乙", HAlign::Center, 200},
             {"一二三四五六|七八九十甲", HAlign::Center, 200},
             {"一二三四五六七|八九十甲乙丙丁|戊己庚辛壬癸子", HAlign::Center, 200},
             {"一二三四五，|六七八九十甲", HAlign::Center, 200},
             {"一二三四五，|六七八九十甲乙", HAlign::Center, 200},
             {"一二三四五六|七，八九十甲乙", HAlign::Center, 200},
             {"hello |world", HAlign::Center},
             // Else a number keeps its edge: a word of Chinese is never split for a balance a character closer.
             {"是否花費20鑽石購買|1個加速卷軸？", HAlign::Center, 200},
             {"是否花費500金幣|購買75行動力？", HAlign::Center, 200},
             {"是否花費50鑽石|購買5次挑戰？", HAlign::Center, 200},
             // A number goes with its measure word, and an ordinal with its "第".
             {"是否購買10次|挑戰機會？", HAlign::Center, 200},
             {"今日已購買10次|挑戰機會？", HAlign::Center, 200},
             {"是否使用|1個道具？", HAlign::Center},
             {"每日登入第3天|可領獎勵", HAlign::Center, 200},
             {"累計簽到|第3天獎勵", HAlign::Center},
             // A noun after a number is a word of its own: it is not split to keep it with the number.
             {"是否花費1000|鑽石購買？", HAlign::Center, 200},
             {"是否花費500|金幣購買？", HAlign::Center, 180},
             // Longer texts fill their lines, and so do texts that are not centred.
             {"一二三四五六七八九十|甲乙丙丁戊己庚辛壬癸|子丑寅卯辰巳午未申酉|戌亥", HAlign::Center, 200},
             {"一二三四五六七八九十|甲乙", HAlign::Left, 200},
         }) {
        std::string text = expected;
        std::erase(text, '|');
        Label label(text, {}, 20);
        const int lines = static_cast<int>(std::ranges::count(expected, '|')) + 1;
        label.setBox({box, 0}).setAlignment(alignment);
        EXPECT_EQ(linesOf(label), expected);
        EXPECT_EQ(label.lineCount(), lines) << expected;
        EXPECT_FLOAT_EQ(label.size().height, 24.0f * lines) << expected;
    }
}

TEST_F(LabelTest, TellsTheLinesThatItWrapped) {
    Label label("一二三四五六七八\n九", {}, 20);
    label.setBox({100, 0});
    EXPECT_THAT(label.wrappedLines(), ElementsAre(U"一二三四五", U"六七八"));
    label.setText("一二\n三");
    EXPECT_THAT(label.wrappedLines(), testing::IsEmpty());
}

TEST_F(LabelTest, MeasuresAlignsAndShrinks) {
    Label label("桃花戰旗", "No Such Face", 20);
    EXPECT_EQ(label.size(), Size(80, 24));

    label.setBox({200, 100}).setAlignment(HAlign::Right, VAlign::Top);
    EXPECT_EQ(label.caretBox(0).origin, Vec2(120, 76));
    EXPECT_EQ(label.characterAt({165, 90}), 2u);

    label.setBox({}).setMaxWidth(40);
    EXPECT_EQ(label.size(), Size(40, 12));
}

TEST_F(LabelTest, AMissingGlyphCountsOnlyInOurOwnTexts) {
    auto& label = scene().add<Label>();
    label.setForeignText("𓀀\xff\xc0");
    step();
    engine.screenshot();
    EXPECT_THAT(log.takeFaults(), testing::IsEmpty());

    label.setText("好𓀀");
    advance(0.1);
    EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("glyph: 𓀀")));
}

TEST_F(LabelTest, AnEmojiIsDrawnInItsOwnColoursFromThePictureFace) {
    std::filesystem::create_directories(files().updateFolder() / "Font");
    std::filesystem::copy_file(kEmojiFont, files().updateFolder() / Fonts::kPictureFace);
    fonts().setDefaultFace("full.ttc");
    // A grinning face, a sun that the Chinese face has too but that is asked for as a picture, a waving hand with a
    // skin tone.
    auto& label = scene().add<Label>("好😀☀️👋🏽", "", 60);
    label.setColor(Color::hex(0x0000ff)).setPosition({320, 500});
    advance(0.1);
    EXPECT_THAT(log.takeFaults(), testing::IsEmpty());

    // The faces are yellow, not the label's blue, and the variation selector and the skin tone take no room.
    const Rect face = label.caretBox(1).united(label.caretBox(2));
    const Color middle = colorAt(label.toWorld(face.center()));
    EXPECT_GT(middle.r, 200) << testing::PrintToString(middle);
    EXPECT_GT(middle.g, 150) << testing::PrintToString(middle);
    EXPECT_LT(middle.b, 120) << testing::PrintToString(middle);
    const Color sun = colorAt(label.toWorld(label.caretBox(2).united(label.caretBox(3)).center()));
    EXPECT_GT(sun.r, 200) << testing::PrintToString(sun);
    EXPECT_LT(sun.b, 120) << testing::PrintToString(sun);
    EXPECT_EQ(label.caretBox(4).left(), label.caretBox(3).left());
    EXPECT_EQ(label.caretBox(6).left(), label.caretBox(5).left());
}

TEST_F(LabelTest, ABitmapFontCanBeSwappedBeforeItsText) {
    writeImage("num/n.png", Image(40, 20, Color::hex(0x00ff00)));
    writeFile("num/n.fnt", R"({"image": "n.png", "lineHeight": 20, "glyphs": {"7": [0, 0, 12, 20, 10]}})");
    auto& label = scene().add<Label>("等級");
    label.setFont("num/n.fnt").setText(777).setPosition({100, 100});
    step();
    EXPECT_EQ(label.size(), Size(30, 20));
    EXPECT_EQ(colorAt({110, 100}), Color::hex(0x00ff00));
}

TEST_F(LabelTest, TheInkIsCentredInItsBoxAndTheOutlineSurroundsIt) {
    auto& label = scene().add<Label>("■", "", 100);
    label.setOutline(Color::hex(0xff0000), 6).setColor(Color::hex(0x00ff00)).setPosition({200, 200});
    // The square is 80 points wide.
    EXPECT_EQ(colorAt({200, 200}), Color::hex(0x00ff00));
    for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        EXPECT_EQ(colorAt(Vec2{200, 200} + side * 43), Color::hex(0xff0000));
        EXPECT_EQ(colorAt(Vec2{200, 200} + side * 50), Color::black());
    }
}

TEST_F(LabelTest, EachDrawingShowsTheTextAndPlaceOfTheMoment) {
    auto& label = scene().add<Label>("■", "", 100);
    label.setBox({300, 120}).setAlignment(HAlign::Left).setPosition({320, 200});
    const Vec2 left{220, 200}, right{420, 200};
    EXPECT_EQ(colorAt(left), Color::white());
    EXPECT_EQ(colorAt(right), Color::black());

    label.setAlignment(HAlign::Right);
    EXPECT_EQ(colorAt(left), Color::black());
    EXPECT_EQ(colorAt(right), Color::white());

    label.setText("  ");
    EXPECT_EQ(colorAt(right), Color::black());
    label.setText("■■■");
    EXPECT_EQ(colorAt(left), Color::white());
    EXPECT_EQ(colorAt(right), Color::white());
}

/// The magnification at which each run of glyphs is made, and at which it is drawn.
class GlyphSizes final : public BlindCanvas {
public:
    void drawGlyphs(const GlyphRun& run, const Transform& transform) override {
        made.push_back(run.madeAt > 0 ? run.madeAt : transform.magnification());
        drawn.push_back(transform.magnification());
    }

    std::vector<float> made, drawn;
};

TEST_F(LabelTest, ATextUnderAScaleInMotionKeepsItsGlyphsAndHasThemAtTheFinalSizeOnceItEnds) {
    // A row that springs open, as the lists' rows do, and comes to rest at twice its size.
    Node& row = scene().add<Node>(Size{300, 60}).setPosition({100, 300});
    row.add<Label>("排行榜", "", 24).setPosition({150, 30});
    row.setScaleY(0).runSequence(
        {act::scaleTo(0.09, 1, 1.3f), act::scaleTo(0.06, 1, 0.8f), act::scaleTo(0.06, 2, 2), act::delay(0.5)});
    GlyphSizes canvas;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        director().draw(canvas);
    }
    ASSERT_EQ(canvas.made.size(), 20u);
    std::set<float> madeWhileMoving(canvas.made.begin(), canvas.made.begin() + 12);
    std::set<float> drawnWhileMoving(canvas.drawn.begin(), canvas.drawn.begin() + 12);
    // Drawn at the sizes of the moment, made at one: the row's, with its scale at 1.
    EXPECT_GT(drawnWhileMoving.size(), 5u);
    EXPECT_EQ(madeWhileMoving, std::set<float>{1});
    // Still, the text is made at the size it came to.
    EXPECT_EQ(canvas.made.back(), 2);
    EXPECT_EQ(canvas.drawn.back(), 2);
}

}  // namespace
}  // namespace engine
