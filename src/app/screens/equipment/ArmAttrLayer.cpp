#include "app/screens/equipment/ArmAttrLayer.h"

#include <algorithm>

#include "app/data/db/EquipmentTables.h"
#include "app/shell/Screen.h"
#include "engine/scene/Layer.h"

namespace game {
namespace {

constexpr int kCatcherZ = 20;
constexpr float kBottomMargin = 14;

}  // namespace

ArmAttrLayer::ArmAttrLayer(int armId) {
    const db::ArmDef* arm = db::armDef.find(armId);
    if (!arm) return;
    setEquipName(arm->name);

    int lines = 0;
    int attrtype = 0;
    for (const int value : arm->bonuses()) {
        ++attrtype;
        if (value == 0) continue;
        setEquipAttr(++lines, formatText("photo/armAttr/attr%d.png", attrtype), ARM_ATTR[attrtype], value);
    }
    fitLines(lines);
}

void ArmAttrLayer::fitLines(int count) {
    const float bottom = toLocal(get(formatText("attr_%d", std::max(count, 1))).toWorld({})).y - kBottomMargin;
    get("Plate").setSize({size().width, size().height - bottom});
}

void ArmAttrLayer::onEnter() {
    keepOnScreen();
    catcher_ = &scene()->addAt<Layer>(kCatcherZ).swallowAllTouches();
    catcher_->listenToTouches({.ended = ifAlive([this](const Touch&) { removeFromParent(); })});
}

void ArmAttrLayer::onExit() {
    if (catcher_) catcher_->removeFromParent();
}

void ArmAttrLayer::keepOnScreen() {
    const Node& plate = get("Plate");
    const Vec2 corner = plate.toWorld({plate.size().width, 0});
    const Vec2 shift{std::min(0.f, screenSize().width - corner.x), std::max(0.f, -corner.y)};
    setPosition(parent()->toLocal(worldPosition() + shift));
}

}  // namespace game
