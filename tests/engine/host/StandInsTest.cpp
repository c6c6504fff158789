/*
 * Covers the text taken from a web page's HTML, the single web view that is shown and removed
 * through free functions, and a figure assembled from a model file and a motion file.
 */
#include "engine/host/FigureRuntime.h"
#include "engine/host/TextWebView.h"
#include "engine/scene/Sprite.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

using StandInsTest = WidgetTest;

TEST(VisibleText, KeepsWhatAReaderSees) {
    // The second case has a "<" and a quoted tag inside the script, neither of which may end it
    // early, and a bare "&x" that stays as written.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<html><head><title>t</title></head><H1 id=a> 活動 </H1><p>a\n  <b>b</b><br/>c</p>", "活動\na b\nc"},
        {"<script>if (a<b) c('<p>')</script>1 &lt; 2 &amp;&x", "1 < 2 &&x"},
        {"cut <a href", "cut"},
        {"<", ""},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(visibleTextOf(html), text);
}

TEST_F(StandInsTest, ThereIsOneWebViewAndRemovingItEndsItsRequest) {
    iosShowWebView("http://127.0.0.1:1/a", 0, 0, 10, 10);
    iosShowWebView("http://127.0.0.1:1/b", 0, 190, 640, 630);
    EXPECT_EQ(scene().get("WebView").worldBox(), Rect::between(0, 190, 640, 820));
    iosRemoveWebView();
    // A second removal finds no view and must do no harm.
    iosRemoveWebView();
    advance(0.1);
    EXPECT_EQ(scene().find("WebView"), nullptr);
}

TEST_F(StandInsTest, TheFigureMovesInTheRunningScene) {
    writeTile("skin_01.png");
    writeFile("maid.model",
              R"({"at": ["W/2", 100], "bones": [{"name": "body", "children": [{"name": "head", "texture": 1}]}]})");
    writeFile("maid.motion", R"({"motions": {"head": {"rotation": [0, 10], "time": 1}}})");
    createFigureSprite("skin_%02d.png", 2, "maid.model", "maid.motion", 22);
    advance(1.5);

    Node& figure = scene().get("Figure");
    EXPECT_EQ(figure.position(), Vec2(320, 100));
    EXPECT_EQ(figure.z(), 22);
    // At 1.5 into a turn from 0 to 10 that lasts 1, the angle is 5 whether the motion swings back
    // or starts over; one that stopped at its end would give 10.
    EXPECT_NEAR(figure.get("head").rotation(), 5, 0.1);
    EXPECT_EQ(dynamic_cast<Sprite&>(*figure.get("head").children().at(0)).texturePath(), "skin_01.png");
}

}  // namespace
}  // namespace engine
