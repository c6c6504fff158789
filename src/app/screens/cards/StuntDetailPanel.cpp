/*
 * Fills the icon, name and description from the stunt's id while it is built, and removes itself
 * on a tap; for an id the stunt table lacks, both texts stay as the layout has them.
 */
#include "app/screens/cards/StuntDetailPanel.h"

#include "app/screens/cards/BaseCardLayer.h"
#include "db/GrowthTables.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

StuntDetailPanel::StuntDetailPanel(int stuntId) : Layout("Json/EditCard/StuntDetailPanel.json") {
    get("Panel_Center").onTap([this] { removeFromParent(); });
    image("StuntIcon").setTexture(CardPictures::stuntIcon(stuntId));
    if (const auto* stunt = db::stuntDef.find(stuntId)) {
        label("StuntName").setText(stunt->name);
        label("StuntDesc").setText(stunt->desc);
    }
}

}  // namespace game
