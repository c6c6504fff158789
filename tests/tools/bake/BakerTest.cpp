/*
 * Bakes small content folders and checks the files that come out, down to single pixels, and the
 * errors reported. Tests bake again after changing a source or an output, so they also show what
 * one run remembers of the last. Colours are chosen so that a pixel tells which row, frame or
 * glyph it was drawn for.
 */
#include <cairo.h>

#include "tools/bake/BakeTest.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class BakerTest : public BakeTest {
protected:
    void writeManifest(const std::string& entries) { content.write("art/manifest.json", "[\n" + entries + "\n]"); }

    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    Surface read(const std::string& output) const {
        return {cairo_image_surface_create_from_png(pathOf(output).c_str()), &cairo_surface_destroy};
    }
    /// In pixels.
    std::pair<int, int> sizeOf(const std::string& output) const {
        const Surface picture = read(output);
        return {cairo_image_surface_get_width(picture.get()), cairo_image_surface_get_height(picture.get())};
    }
    /// As 0xAARRGGBB; nothing outside the picture.
    std::optional<uint32_t> pixelOf(const std::string& output, int x, int y) const {
        const Surface picture = read(output);
        // A file that cannot be read gives a surface of width 0, so it ends here as well.
        if (x >= cairo_image_surface_get_width(picture.get()) || y >= cairo_image_surface_get_height(picture.get()))
            return std::nullopt;
        // The stride is in bytes and may exceed the width times four, so the row is found before
        // the cast to pixels.
        const auto* row =
            cairo_image_surface_get_data(picture.get()) + y * cairo_image_surface_get_stride(picture.get());
        return reinterpret_cast<const uint32_t*>(row)[x];
    }
};

TEST_F(BakerTest, MakesOnlyWhatChangedOrWentAndRemovesWhatIsNoLongerAskedFor) {
    writeManifest(R"({"path": "{{id}}.png", "template": "box", "size": [4, 4], "each": {"table": "tints"},
                      "where": "color != ''"})");
    // The fourth row has no colour, so the entry's "where" skips it and no 4.png is made.
    content.write("tables/tints.csv", "id,color\n1,#f00\n2,#0f0\n3,#00f\n4,\n");
    content.write("layouts/Json/Shop.json", "{}");
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_EQ(pixelOf("1.png", 3, 3), 0xffff0000);
    EXPECT_EQ(baked("4.png"), "");
    EXPECT_EQ(baked("Json/Shop.json"), "{}");
    // Nothing has changed since the last run, so nothing is made.
    EXPECT_EQ(bake().made, 0);

    std::filesystem::remove(pathOf("2.png"));
    EXPECT_EQ(bake().made, 1);

    package.write("res/2.png", "dropped in");
    package.write("res/foreign.png", "dropped in");
    // Row 1 changes its colour, row 2 stays as it was, and rows 3 and 4 go.
    content.write("tables/tints.csv", "id,color\n1,#00f\n2,#0f0\n");
    EXPECT_EQ(bake().made, 2) << "the table and the first picture";
    EXPECT_EQ(pixelOf("1.png", 3, 3), 0xff0000ff);
    EXPECT_EQ(baked("3.png"), "");
    // The second picture's sources are unchanged and its file exists, so the baker leaves it,
    // whatever it now holds. The foreign file stays too, as no earlier bake made it, unlike 3.png.
    EXPECT_EQ(baked("2.png"), "dropped in");
    EXPECT_EQ(baked("foreign.png"), "dropped in");

    content.write("art/box.svg", R"(<circle r="2"/>)");
    // The template is a source of both remaining pictures, so both are made again; the table is
    // not.
    EXPECT_EQ(bake().made, 2);
}

TEST_F(BakerTest, APictureReadsBackAsDrawnAtEachDensityAndAnOpaqueOneCarriesNoAlpha) {
    content.write("art/veil.svg", R"(<rect width="{{w}}" height="{{h}}" fill="#ff0000" fill-opacity="0.5"/>)");
    writeManifest(R"({"path": "solid.png", "template": "box", "size": [4, 4]},
                     {"path": "veil.png", "template": "veil", "size": [4, 4]})");
    ASSERT_THAT(bake().errors, IsEmpty());
    // A PNG's colour type follows its signature, the IHDR chunk's head, the size and the depth: 2 is RGB, 6 RGBA.
    constexpr size_t kColourType = 25;
    for (const std::string path : {"solid.png", "solid@2x.png"}) {
        // The box gets no colour here and falls back to the palette's gold, which is opaque.
        EXPECT_EQ(baked(path).at(kColourType), 2) << path;
        EXPECT_EQ(pixelOf(path, 1, 1), pixelOf("solid.png", 0, 0)) << path;
    }
    // Half opaque red is about 0x80800000: the alpha is near 128, and red is scaled by it to the
    // same value.
    const uint32_t veil = pixelOf("veil.png", 0, 0).value();
    EXPECT_EQ(veil >> 16 & 0xff, veil >> 24) << "premultiplied red as strong as the alpha";
    EXPECT_NEAR(static_cast<int>(veil >> 24), 128, 1);
    EXPECT_EQ(veil & 0xffff, 0u);
    for (const std::string path : {"veil.png", "veil@2x.png"}) {
        EXPECT_EQ(baked(path).at(kColourType), 6) << path;
        EXPECT_EQ(pixelOf(path, 3, 3), veil) << path;
    }
}

TEST_F(BakerTest, AFailedJobLeavesNoStaleFileStopsNoOtherAndIsTriedAgain) {
    writeManifest(R"({"path": "a.png", "template": "shaky", "size": [4, 4]},
                     {"path": "b.png", "template": "box", "size": [4, 4]})");
    content.write("art/shaky.svg", "<g/>");
    ASSERT_THAT(bake().errors, IsEmpty());

    // The unclosed element makes the template unreadable after a bake that worked, so there is an
    // old a.png to remove.
    content.write("art/shaky.svg", "<g>");
    // The second run has the same sources as the first, and must still try the failed job and
    // report it again.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(bake().errors, ElementsAre(StartsWith("art/manifest.json:2: ")));
    EXPECT_EQ(baked("a.png"), "");
    EXPECT_NE(baked("b.png"), "");
}

TEST_F(BakerTest, ABadSourceNamesItsFileAndLine) {
    content.write("art/faulty.svg", "\n{{nobody}}");
    content.write("tables/short.csv", "id,text\n1,\"two\nlines\"\n2\n");
    const std::pair<std::string, std::string> cases[] = {
        {R"("template": "box", "size": [4, 4],,)", "art/manifest.json:3: "},
        {R"("template": "box", "sise": [4, 4])", "art/manifest.json:3: unknown key sise"},
        {R"("template": "box")", "art/manifest.json:3: the entry has no size"},
        {R"("template": "absent", "size": [4, 4])", "art/manifest.json:3: there is no file art/absent.svg"},
        {R"("template": "faulty", "size": [4, 4])", "art/faulty.svg:2: nobody has no value (for art/manifest.json:3)"},
        {R"("template": "box", "size": [4, 4], "each": {"table": "short"})", "tables/short.csv:4: "},
    };
    for (const auto& [keys, error] : cases) {
        writeManifest(R"({"path": "a.png", "template": "box", "size": [4, 4]},)"
                      "\n"
                      R"({"path": "b.png", )" +
                      keys + "}");
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(error)));
    }
}

TEST_F(BakerTest, TwoSourcesMayShareAPathOnlyForTheSameFile) {
    const std::string sheet = R"({"path": "a.sheet.json", "template": "box", "size": [4, 4],
                                  "frames": {"name": "a{{n}}", "from": 1, "to": 2}})";
    // The same entry twice asks for the same files with the same content, which is no conflict.
    writeManifest(sheet + "," + sheet);
    EXPECT_THAT(bake().errors, IsEmpty());

    writeManifest(sheet);
    // Copied files lose their first folder, so this one would land on the path of the sheet's
    // index.
    content.write("animations/a.sheet.json", "{}");
    EXPECT_THAT(bake().errors, ElementsAre(AllOf(HasSubstr("is also made by"), HasSubstr("art/manifest.json:2"),
                                                 HasSubstr("animations/a.sheet.json"))));
}

TEST_F(BakerTest, TheIndexOfASheetOrAFontPointsAtTheRightCells) {
    // The last digit of the colour marks the cell: frame 3 is #000003. Glyphs have no n and get
    // the length of the glyph written twice, which is 2 even for 萬, as characters are counted and
    // not bytes. The value must stay a single digit to leave a valid colour.
    content.write("art/shade.svg", R"(<rect width="{{w}}" height="{{h}}" fill="#00000{{n ?? len(glyph + glyph)}}"/>)");
    writeManifest(R"({"path": "fx/a.sheet.json", "template": "shade", "size": [6, 4],
                      "frames": {"name": "a{{n}}.png", "from": 3, "to": 7}},
                     {"path": "b.fnt", "template": "shade", "size": [6, 4], "glyphs": "1萬",
                      "advance": "glyph == '1' ? 3 : w"})");
    ASSERT_THAT(bake().errors, IsEmpty());

    const Value sheet = Value::parse(baked("fx/a.sheet.json"));
    EXPECT_EQ(sheet["image"], "a.png");
    ASSERT_EQ(sheet["frames"].size(), 5u);
    // The index is in points and serves the sharp picture beside the plain one, which has two pixels to a point.
    for (const auto& [picture, density] : {std::pair{"fx/a.png", 1}, {"fx/a@2x.png", 2}}) {
        for (uint32_t n = 3; n <= 7; ++n) {
            // Left, top, width and height. The first and last pixel of the cell are checked below,
            // then the one just right of it.
            std::array<int, 4> box = sheet["frames"].at("a" + std::to_string(n) + ".png");
            for (int& side : box) side *= density;
            EXPECT_EQ(pixelOf(picture, box[0], box[1]), 0xff000000 + n) << picture;
            EXPECT_EQ(pixelOf(picture, box[0] + box[2] - 1, box[1] + box[3] - 1), 0xff000000 + n) << picture;
            // Right of the last column there is no pixel at all, which counts as clear.
            EXPECT_EQ(pixelOf(picture, box[0] + box[2], box[1]).value_or(0), 0u) << "a clear gutter in " << picture;
        }
    }
    // Five cells of 6 by 4 lie in three columns and two rows with gutters of 2: 3 * 6 + 2 * 2 = 22
    // wide and 2 * 4 + 2 = 10 high, doubled here.
    EXPECT_EQ(sizeOf("fx/a@2x.png"), std::pair(2 * 22, 2 * 10));

    // Each glyph has its cell and then its advance. The second cell starts at 6 + 2 = 8, and its
    // advance is the full width, as the expression gives 3 to "1" alone.
    EXPECT_EQ(Value::parse(baked("b.fnt")), Value::parse(R"({"image": "b.png", "lineHeight": 4,
        "glyphs": {"1": [0, 0, 6, 4, 3], "萬": [8, 0, 6, 4, 6]}})"));
    // The last pixel of the second cell: 8 + 6 - 1 = 13 across and 4 - 1 = 3 down. At double
    // density that is 16 + 12 - 1 = 27 and 7.
    EXPECT_EQ(pixelOf("b.png", 13, 3), 0xff000002);
    EXPECT_EQ(pixelOf("b@2x.png", 27, 7), 0xff000002);
    EXPECT_EQ(sizeOf("b@2x.png"), std::pair(28, 8));
}

}  // namespace
}  // namespace bake
