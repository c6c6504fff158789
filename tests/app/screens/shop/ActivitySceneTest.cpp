#include <fmt/core.h>

#include "app/data/login/MainPlayer.h"
#include "app/data/login/Session.h"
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

}  // namespace
}  // namespace game
