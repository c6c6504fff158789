/*
 * Opens the popup with an arm's bonuses on an icon of the main screen, compares its bars with the
 * arm's own data, and checks that the tap that closes it goes no further.
 */
#include "app/screens/equipment/ArmAttrLayer.h"

#include "app/data/equipment/Arm.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

using ArmPopup = PlayTest;

TEST_F(ArmPopup, ListsTheBonusesOnScreenAndTakesTheTapThatClosesIt) {
    play("login veteran");
    const Arm arm = *Arm::create(101111, 1);
    Node& icon = widget("MainLayer").add<Node>().setPosition({600, 60});
    icon.addAt<ArmAttrLayer>(ArmAttrLayer::kZ, arm.getId());

    play("see equipName \"" + arm.getName() + "\"");
    int line = 0;
    for (const ArmAttr& bonus : arm.getTotalAttrInfo()) {
        // Bars are numbered from 1, in the order of the arm's bonuses.
        Node& bar = icon.get(formatText("attr_%d", ++line));
        EXPECT_EQ(bar.label("name").text(), bonus.name);
        EXPECT_EQ(bar.label("num").text(), formatText("+%d", bonus.value));
        EXPECT_EQ(bar.image("icon").texturePath(), formatText("photo/armAttr/attr%d.png", bonus.attrtype));
    }
    play(formatText("count icon %d", line));

    // Both taps aim at the same button. The first only closes the popup; the second opens the
    // notice, which proves the button was within reach.
    play("tap Button_GameNotice\nabsent ArmAttrLayer\nwait 1\nabsent GameNoticeLayer");
    play("tap Button_GameNotice\nsee GameNoticeLayer");
}

}  // namespace
}  // namespace game
