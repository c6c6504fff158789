#include <fmt/core.h>

#include "app/data/login/MainPlayer.h"
#include "app/data/login/Session.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Deployment.h"
#include "engine/base/Geometry.h"
#include "engine/base/Runtime.h"
#include "engine/host/WebView.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

struct RecordingWebView : WebView {
    void show(const std::string& page, const Rect&) override { address = page; }
    void remove() override { address.clear(); }

    std::string address;
};

class ActivityPage : public PlayTest {
protected:
    static playtest::Options onIos() {
        playtest::Options options;
        options.platform = PlatformKind::Ios;
        return options;
    }

    ActivityPage() : PlayTest(onIos()) { play("login veteran"); }
};

TEST_F(ActivityPage, ItsAddressNamesThePlayerHerRegionAndHerWorld) {
    RecordingWebView view;
    app().session().CONFIG_CUSTOMER_DATA.regionId = 3;
    app().session().CONFIG_CUSTOMER_DATA.worldId = 7;
    play("open ActivityScene\nsee ActivityScene");
    EXPECT_EQ(view.address, fmt::format("{}/velact/index.php?uin={}&rid=3&wid=7", deployment().ACTIVITY_SERVER,
                                        mainPlayer().getUin()));

    play("wait 1\nback\nsee MainLayer");
    EXPECT_EQ(view.address, "");
}

/// The activity page on a screen of that height.
class ActivityHeight : public HeightPlayTest {};

// The panel's garland and its lit street stand whole in the room that the page leaves them at every height: the
// garland under the panel's top and its corner ornaments, over the page's lettering, which begins 190 points over the
// middle of the screen; the street over the panel's word and under the page's icons, which end 236 points under it.
// Each keeps a size that reads, and shows whole: a street that would be drawn at less than 0.6 of its size, as on the
// short screen, is left out.
TEST_P(ActivityHeight, TheGarlandAndTheStreetFitTheRoomThatThePageLeaves) {
    constexpr float kLetteringTop = 190;
    constexpr float kIconsFoot = 236;
    constexpr float kCorner = 34;
    play("login veteran\nopen ActivityScene\nsee Word\nwait 1");
    const float middle = screenSize().height / 2;
    const Rect panel = runningScene().get("Town").parent()->worldBox();
    const bool roomy = GetParam() > 1000;
    EXPECT_EQ(runningScene().get("Town").isVisible(), roomy);
    for (const char* name : {"Garland", "Town"}) {
        const Node& part = runningScene().get(name);
        if (!part.isVisible()) continue;
        const Rect box = part.worldBox();
        EXPECT_EQ(part.opacity(), 255) << name;
        EXPECT_GE(box.left(), panel.left() + 8) << name;
        EXPECT_LE(box.right(), panel.right() - 8) << name;
        EXPECT_GE(box.size.width, part.size().width * 0.6f) << name;
    }
    const Rect garland = runningScene().get("Garland").worldBox();
    const Rect street = runningScene().get("Town").worldBox();
    const Rect page = runningScene().get("Page").worldBox();
    EXPECT_NEAR(page.top(), middle + kLetteringTop, 0.5) << "the page's picture begins at its lettering";
    EXPECT_NEAR(page.bottom(), middle - kIconsFoot, 0.5) << "and ends at its icons";
    EXPECT_LE(garland.top(), panel.top() - kCorner);
    EXPECT_GE(garland.bottom(), page.top());
    if (!roomy) return;
    EXPECT_LE(street.top(), page.bottom());
    EXPECT_GE(street.bottom(), widget("Word").worldBox().top() - 4);
}

INSTANTIATE_TEST_SUITE_P(Heights, ActivityHeight, testing::Values(960.f, 1050.f, 1136.f, 1250.f, 1386.f));

}  // namespace
}  // namespace game
