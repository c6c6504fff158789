/*
 * Fills the panel's name label and builds its attribute lines, each from a bar layout loaded into
 * the holder for that line.
 */
#include "app/screens/cards/AttrDetailLayer.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

void AttrDetailLayer::setEquipName(std::string_view name) {
    label("equipName").setText(name);
}

void AttrDetailLayer::setEquipAttr(int line, std::string_view icon, std::string_view name, int value) {
    auto& bar = get(formatText("attrPanel/attr_%d", line)).add<Layout>("Json/EditCard/attrDetail/attrBar.json");
    bar.image("icon").setTexture(icon);
    bar.label("name").setText(name);
    bar.label("num").setText(formatText("+%d", value));
}

}  // namespace game
