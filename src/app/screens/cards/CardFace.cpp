/*
 * Fills a ready-made card template with the data of one card, then completes either the attribute
 * panel or the equipment panel, as the given look asks. The constructor does all of this once and
 * the values are not refreshed afterwards. Nodes are looked up by name, so the strings here must
 * match the names in the template.
 */
#include "app/screens/cards/CardFace.h"

#include "app/screens/cards/BaseCardLayer.h"
#include "app/shell/AssetPaths.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

CardFace::CardFace(CardPtr card, Look look, bool isLeader)
    : Layout("Json/GameBaseLayer/CardTemplate.json"), cardInfo_(std::move(card)) {
    // The parameter has been moved from by now, so the card is read through the member.
    const PlayerCard& shown = *cardInfo_;
    image("RoleIcon").setTexture(Common::getIconPathById(shown.getIconId()));
    label("LvLabel").setText(shown.getLv());
    get("Image_Leader").setVisible(isLeader);
    initCardAttrUI(*this, shown.getQuality());
    setCardHp(*this, shown.getHp(), shown.getMaxHp(), shown.getState());
    initCardStar(*this, shown.getStar(), PlayerCard::getMaxStar());
    initCardType(*this, shown.getGrade(), shown.getCareer());

    if (look == Look::Attributes) {
        showAttributes();
    } else {
        showArms();
    }
}

// Switches no panels, unlike showArms, and so relies on the template starting with the attribute
// panel in view.
void CardFace::showAttributes() {
    label("Label_RoleName").setText(cardInfo_->getName());
    label("Label_Wuli").setText(cardInfo_->getWuli());
    label("Label_Zhili").setText(cardInfo_->getZhili());
    label("Label_Fangyu").setText(cardInfo_->getFangyu());
}

void CardFace::showArms() {
    get("CardAttrBg").hide();
    get("CardEquipBg").show().label("Label_RoleName").setText(cardInfo_->getName());

    const auto& arms = cardInfo_->getArm();
    for (int n = 1; n <= kCardArmSlots; ++n) {
        Node& slot = get(formatText("ArmSlot%d", n));
        // Slots count from 1: with two open, slots 1 and 2 lose their lock and slot 3 keeps it. A
        // closed or empty slot leaves "Image_Arm" as the template has it.
        const bool isOpen = n <= cardInfo_->getArmOpenSlotNum();
        slot.get("Lock").setVisible(!isOpen);
        if (const auto worn = arms.find(n); isOpen && worn != arms.end()) {
            slot.image("Image_Arm").setTexture(Common::getArmIconById(worn->second.getIconId())).show();
        }
    }
}

}  // namespace game
