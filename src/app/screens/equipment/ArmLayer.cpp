/*
 * Fills the row once from the arm and keeps only its wid, which the equip button later hands to
 * the callback, so the row does not need the arm after construction.
 */
#include "app/screens/equipment/ArmLayer.h"

#include "app/data/Model.h"
#include "app/data/equipment/ArmManager.h"
#include "app/shell/AssetPaths.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr int kAttrLines = 6;

}  // namespace

ArmLayer::ArmLayer(const Arm& arm) : Layout("Json/GameBaseLayer/ArmLayer.json"), armWid_(arm.getWid()) {
    label("ArmName").setText(arm.getName()).setColor(ArmManager::getArmColorById(arm.getId()));
    image("ArmIcon").setTexture(Common::getArmIconById(arm.getIconId()));
    image("ArmBorder").setTexture(Common::getSmallIconBorderByQuality(arm.getQuality()));

    const std::vector<ArmAttr> attrs = arm.getTotalAttrInfo();
    for (int n = 1; n <= kAttrLines; ++n) {
        Node& line = get("ArmDetailOpen").get(formatText("AttrIcon_%d", n)).setVisible(n <= std::ssize(attrs));
        if (!line.isVisible()) continue;
        line.label("Label_AttrName").setText(attrs[n - 1].name);
        line.label("Label_AttrAddNum").setText(formatText("+%d", attrs[n - 1].value));
    }
}

void ArmLayer::setEquipCallFunc(std::function<void(Wid)> callback) {
    get("Button_Equip").onTap([this, callback = std::move(callback)] { callback(armWid_); });
}

}  // namespace game
