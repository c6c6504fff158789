/*
 * Hides some cells of a laid out row and checks that lineUp closes the gaps about the middle,
 * moving neither the hidden cells nor any cell's height.
 */
#include "engine/ui/ShownRow.h"

#include "engine/ui/Layout.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

using ShownRowTest = WidgetTest;

// Four copies centred on x = 320, 104 apart: -156, -52, 52 and 156 about the middle.
TEST_F(ShownRowTest, TheShownCellsStandSideBySideAboutTheMiddleOfTheRow) {
    Layout& layout = addLayout(R"({"children": [
        {"name": "cell_{n}", "image": "tile.png", "repeat": 4, "step": [104, 0], "center": true, "at": ["w/2", 200]}]})");
    std::vector<Node*> cells;
    for (int n = 1; n <= 4; ++n) cells.push_back(&layout.get(fmt::format("cell_{}", n)));
    // Built once, while the cells stand as laid out. The last case shows all four again after the
    // others have moved them, so the row must not take its spacing from where the cells stand at
    // the call.
    const ShownRow row(cells);

    const struct {
        std::vector<bool> shown;
        std::vector<float> places;  // of the shown cells, in their order
    } cases[] = {
        {{true, true, true, true}, {164, 268, 372, 476}}, {{true, true, false, false}, {268, 372}},
        {{false, true, true, true}, {216, 320, 424}},     {{false, false, true, false}, {320}},
        {{true, true, true, true}, {164, 268, 372, 476}},
    };
    for (const auto& [shown, places] : cases) {
        std::vector<float> got;
        std::vector<Vec2> before;
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i]->setVisible(shown[i]);
            before.push_back(cells[i]->position());
        }
        // With two shown, they stand half a step, 52, either side of 320: 268 and 372. With three,
        // the middle one is at 320 itself.
        row.lineUp();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (shown[i]) {
                got.push_back(cells[i]->position().x);
            } else {
                EXPECT_EQ(cells[i]->position(), before[i]) << "a hidden cell keeps its place";
            }
            EXPECT_EQ(cells[i]->position().y, 200);
        }
        EXPECT_EQ(got, places);
    }
}

}  // namespace
}  // namespace engine
