/*
 * Plays the manor's award and level-up animations on panels of one shared layout. Each display
 * calls stop() first, which puts the shared widgets back to rest, and then sets its own picture
 * and starts its animation.
 */
#include "app/screens/manor/ManorDisplays.h"

#include "app/screens/manor/BuildingPanel.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLevelUpZ = 100;
constexpr double kRevealDelay = 0.2;
constexpr double kBuildingLinger = 1.5;
constexpr double kFormationLinger = 2;

const char* pictureOf(Manor::Type building) {
    switch (building) {
        case Manor::Type::STUDIO: return "Json/Manor/bt_studio_nor.png";
        case Manor::Type::COMMAND: return "Json/Manor/bt_command_nor.png";
        case Manor::Type::STOPE: return "Json/Manor/bt_stope_nor.png";
        default: return "Json/Manor/bt_castle_nor.png";
    }
}

}  // namespace

void ManorDisplays::showLvUpSucLayer(Manor::Type building) {
    // Must come before the armatures are added, since the stop() inside it removes the picture's
    // children.
    Sprite& picture = playLevelUp(pictureOf(building), kBuildingLinger);
    loadArmatureFile("effect/zhaidishengji/zhaidishengji.anim.json");
    // Order 1 draws this half in front of the picture and -1 draws the other behind it. The
    // picture itself stays invisible for the first 0.2 seconds.
    picture.addAt<Armature>(1, "zhaidishengji").play("qian").setPosition(picture.size().center());
    picture.addAt<Armature>(-1, "zhaidishengji").play("hou").setPosition(picture.size().center());
    picture.setOpacity(0).after(kRevealDelay, [&picture] { picture.setOpacity(255); });
}

void ManorDisplays::showLineUpLvUpLayer(int formation) {
    playLevelUp(formatText("Json/Manor/command_btn_lineup0%d_nor.png", formation), kFormationLinger);
}

void ManorDisplays::showGetAwardLayer(int moneyId, int64_t amount) {
    stop();
    layout_.image("AwardIcon").setTexture(manorMoneyIcon(moneyId));
    layout_.label("AwardNum").setText(formatText("X%d", amount));
    Node& panel = layout_.get("Panel_ShowAward").show();
    layout_.play("ShowAwardAnim", [&panel] { panel.hide(); });
}

Sprite& ManorDisplays::playLevelUp(const std::string& picture, double lingerTime) {
    stop();
    Node& panel = layout_.get("Panel_ShowLvUp").setZ(kLevelUpZ).show();
    // The panel stays for lingerTime after the animation has ended, and hides then.
    layout_.play("ShowLvUpAnim", [&panel, lingerTime] { panel.runSequence({act::delay(lingerTime), act::hide()}); });
    return panel.image("Building").setTexture(picture);
}

void ManorDisplays::stop() {
    layout_.stop("ShowLvUpAnim");
    layout_.stop("ShowAwardAnim");
    layout_.get("Panel_ShowAward").hide();
    // Also cancels a hide still waiting from the last display, which would otherwise cut the next
    // one short.
    layout_.get("Panel_ShowLvUp").hide().stopAllActions();
    // A building display stopped in its first 0.2 seconds leaves the picture at opacity 0, and the
    // formation display does not set it again.
    layout_.get("Building").setOpacity(255).removeAllChildren();
}

}  // namespace game
