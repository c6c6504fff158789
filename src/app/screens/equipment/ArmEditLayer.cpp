/*
 * Shows the team pages with equipment faces, each of which opens its card's detail at the
 * equipment page when tapped.
 */
#include "app/screens/equipment/ArmEditLayer.h"

#include "app/screens/cards/CardDetailLayer.h"
#include "app/screens/cards/CardFace.h"
#include "app/screens/team/TeamPages.h"
#include "engine/scene/Label.h"

namespace game {

using namespace engine;

namespace {

constexpr double kLockTime = 0.8;

std::unique_ptr<Node> makeTile(const CardPtr& card, bool isLeader) {
    auto tile = std::make_unique<CardFace>(card, CardFace::Look::Equipment, isLeader);
    // The handler belongs to the face that it refers to, and returning the pointer does not move
    // the face itself.
    tile->onTap([&face = *tile] {
        // Keeps a quick second tap from opening the detail twice.
        face.lockTouchFor(kLockTime);
        CardDetailLayer::open(face.cardInfo()).showAttrPage(CardDetailLayer::kEquipmentPage);
    });
    return tile;
}

}  // namespace

ArmEditLayer::ArmEditLayer() : pages_(add<TeamPages>(TeamPages::Setup{.makeFace = makeTile})) {
    label("Hint").setText("點選武將，為她穿戴裝備");
}

void ArmEditLayer::playCardMoveInAction() {
    pages_.playCardMoveInAction();
}

}  // namespace game
