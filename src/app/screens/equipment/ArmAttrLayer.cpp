/*
 * Fills the popup from the arm's definition, shrinks its plate to the lines in use and, on
 * entering the scene, shifts it into view and lays a layer over the scene that removes it on the
 * next release. The floor that hangFrom stores is read in onEnter, so it counts only if hangFrom
 * runs first.
 */
#include "app/screens/equipment/ArmAttrLayer.h"

#include <algorithm>

#include "app/data/equipment/Arm.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace game {

using namespace engine;

namespace {

constexpr int kCatcherZ = 20;
constexpr float kBottomMargin = 14;

/// The lowest line on which the node can be seen: the screen's edge, or that of a list around it.
float floorOf(const Node& node) {
    float floor = 0;
    // Nested lists each cut the view, so the highest lower edge wins: with edges at 80 and 120 the
    // result is 120.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->isClipping()) floor = std::max(floor, above->toWorld({}).y);
    }
    return floor;
}

}  // namespace

ArmAttrLayer::ArmAttrLayer(int armId) {
    const db::ArmDef* definition = db::armDef.find(armId);
    if (!definition) return;
    setEquipName(definition->name);

    int lines = 0;
    for (const ArmAttr& bonus : Arm(*definition, 0).getTotalAttrInfo()) {
        setEquipAttr(++lines, formatText("photo/armAttr/attr%d.png", bonus.attrtype), bonus.name, bonus.value);
    }
    fitLines(lines);
}

void ArmAttrLayer::hangFrom(const Node& icon) {
    setPosition(icon.toWorld({}));
    floor_ = floorOf(icon);
}

void ArmAttrLayer::fitLines(int count) {
    // With no bonuses the plate still reaches the first line. If the popup is 300 high and the
    // last line lies at 100, bottom is 86 and the plate is 214 high.
    const float bottom = toLocal(get(formatText("attr_%d", std::max(count, 1))).toWorld({})).y - kBottomMargin;
    get("Plate").setSize({size().width, size().height - bottom});
}

void ArmAttrLayer::onEnter() {
    keepOnScreen();
    catcher_ = &scene()->addAt<Layer>(kCatcherZ).swallowAllTouches();
    catcher_->listenToTouches({.ended = ifAlive([this](const Touch&) { removeFromParent(); })});
}

// The catcher hangs on the scene, not on the popup, so it would stay behind and go on swallowing
// touches.
void ArmAttrLayer::onExit() {
    if (catcher_) catcher_->removeFromParent();
}

void ArmAttrLayer::keepOnScreen() {
    const Node& plate = get("Plate");
    const Vec2 corner = plate.toWorld({plate.size().width, 0});
    // Moves only left and up: a corner at x 700 on a screen 640 wide gives -60, and one at y -30
    // above a floor of 0 gives +30.
    const Vec2 shift{std::min(0.f, screenSize().width - corner.x),
                     std::max(0.f, std::max(floor_, floorOf(*this)) - corner.y)};
    setPosition(parent()->toLocal(worldPosition() + shift));
}

}  // namespace game
