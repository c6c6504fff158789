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

// A tall screen shows a lit street in the room that the page leaves at the foot of the panel: under the page's icons,
// which end 230 points under the middle of the screen, and over the panel's word. A short one has no such room.
TEST_P(ActivityHeight, ATallScreenShowsAStreetUnderThePagesIcons) {
    constexpr float kIconsFoot = 230;
    play("login veteran\nopen ActivityScene\nsee Word\nwait 1");
    const Node& town = runningScene().get("Town");
    if (GetParam() < 1000) {
        EXPECT_EQ(town.opacity(), 0);
        return;
    }
    EXPECT_EQ(town.opacity(), 255);
    const Rect street = town.worldBox();
    EXPECT_LE(street.top(), screenSize().height / 2 - kIconsFoot);
    EXPECT_GE(street.bottom(), widget("Word").worldBox().top() - 4);
    EXPECT_GE(street.left(), 0);
    EXPECT_LE(street.right(), screenSize().width);
}

INSTANTIATE_TEST_SUITE_P(Heights, ActivityHeight, testing::Values(960.f, 1136.f, 1250.f, 1386.f));

}  // namespace
}  // namespace game
