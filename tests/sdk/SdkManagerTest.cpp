#include "sdk/SdkManager.h"

#include "config/Deployment.h"
#include "engine/host/StandInBridge.h"
#include "engine/io/Digest.h"
#include "support/core/HeadlessTest.h"

namespace game {
namespace {

using namespace engine;
using namespace testing;

class Sdk : public HeadlessTest {
protected:
    Sdk() { runtime.platform = PlatformKind::Android; }

    const SdkOrder order{"T-1", 5, "月卡", 30};
    // The uin is above 4,294,967,295, so cutting it to 32 bits would change the encoded text that
    // the payment test expects.
    const SdkPlayer player{.uin = 9'000'000'001, .regionId = 1, .worldId = 2, .name = "趙雲", .level = 40, .vip = 8};
    Deployment deployment;
    StandInBridge bridge;
    int logouts = 0;
    // Declared last, so that it is destroyed before the bridge and the counter that its callback
    // changes.
    SdkManager sdk{[this] { ++logouts; }};
};

TEST_F(Sdk, OnAndroidThePublisherLogsThePlayerInAndOut) {
    EXPECT_FALSE(sdk.isLogin());
    EXPECT_FALSE(sdk.getUserId());
    sdk.login();
    EXPECT_TRUE(sdk.isLogin());
    EXPECT_EQ(sdk.getUserId(), bridge.userId);
    EXPECT_EQ(logouts, 0);
    bridge.logOut();
    EXPECT_EQ(logouts, 1);
}

TEST_F(Sdk, APaymentHandsOverTenTexts) {
    sdk.login();
    sdk.pay(order, player);
    EXPECT_THAT(bridge.calls().back(),
                FieldsAre("pay", ElementsAre("T-1", bridge.userId, "30", "5", "月卡", encodeBase64("9000000001,1,2"),
                                             "1", "趙雲", "40", "8")));
}

TEST_F(Sdk, ElsewhereThePlayerCountsAsLoggedInAndTheBridgeIsLeftAlone) {
    for (const PlatformKind platform : {PlatformKind::Ios, PlatformKind::Other}) {
        // Changed after the manager was built, so the manager has to read the platform at each
        // call.
        runtime.platform = platform;
        sdk.login();
        sdk.pay(order, player);
        EXPECT_TRUE(sdk.isLogin());
    }
    EXPECT_THAT(bridge.calls(), IsEmpty());
}

TEST_F(Sdk, AnalyticsCallOnlyWhenOpenAndOnTheirOwnPlatform) {
    sdk.analytics_profileSignIn(7);
    EXPECT_THAT(log.lines(), IsEmpty());
    deployment.ANALYTICS_STATE = 0;
    sdk.analytics_StartLevel(3);
    sdk.analytics_pay("order", "product", 6);
    EXPECT_THAT(log.lines(), ElementsAre("please run sdk on ios !!"));
    // Only the payment reaches the bridge; the level start just logs its line. An amount of 6 is
    // handed over as 6 and 60, without the order or the product.
    EXPECT_THAT(bridge.calls(), ElementsAre(FieldsAre("pay", ElementsAre("6", "2", "60"))));
}

}  // namespace
}  // namespace game
