#pragma once

#include <vector>

#include "app/data/cards/PlayerCard.h"
#include "app/data/equipment/ArmManager.h"
#include "app/screens/cards/CardShowcase.h"

namespace game {

/// The full-screen detail of an owned card, and the place where she is given arms.
class CardDetailLayer : public CardShowcase {
public:
    static constexpr int kZ = 101;
    static constexpr int kEquipmentPage = 1;

    explicit CardDetailLayer(CardPtr card);
    /// Adds one to the running scene, above the toolbar.
    static CardDetailLayer& open(CardPtr card, int z = kZ);

    /// Asks to take off the arm of a slot, counted from 1.
    void unEquipArmReq(int slot);

protected:
    void onEnter() override;

private:
    void setAttr();
    void setEquip();
    void setFetter();
    void chooseArm(int slot);
    void armSelCallBack(Wid armWid);
    void onArmRes(const ArmChange& change);
    void showStuntDetail(int stuntId);
    void showBreachBonus(int index);

    CardPtr cardInfo_;
    int selectedSlot_ = 0;
};

}  // namespace game
