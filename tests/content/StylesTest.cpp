/*
 * Walks every style file and checks that the pictures and fonts it names exist.
 */
#include <nlohmann/json.hpp>

#include "content/ContentTest.h"

namespace {

using StylesTest = ContentTest;

// A style that no layout uses yet is never loaded, so nothing else would notice.
TEST_F(StylesTest, EveryPictureAndFontThatAStyleNamesExists) {
    int count = 0;
    for (const std::string& file : engine::files().list("styles")) {
        // The last two arguments make a syntax error throw and allow comments in the file.
        const auto styles = nlohmann::json::parse(engine::files().read("styles/" + file).value(), nullptr, true, true);
        // Flattening turns nesting into one level keyed by paths such as /a/0/frame, so the end of
        // a key is the innermost name.
        const auto leaves = styles.flatten();
        for (const auto& [place, value] : leaves.items()) {
            if (!value.is_string() || place.ends_with("/frame")) continue;
            const auto path = value.get<std::string>();
            // A brace marks a pattern, which is no file's name.
            if (!(path.ends_with(".png") || path.ends_with(".fnt")) || path.find('{') != path.npos) continue;
            EXPECT_TRUE(engine::files().exists(path)) << file << place << " names " << path;
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

}  // namespace
