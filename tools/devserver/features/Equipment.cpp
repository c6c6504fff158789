/*
 * Moves arms between a player's bag and the slots of one card. equip answers the request: it
 * prepares a failed answer for refusals, lets putOn or takeOff make the move, recomputes the
 * card's attributes and only then marks the answer as succeeded. An arm that is put on replaces
 * the one in its slot, which goes back to the bag.
 */
#include "devserver/CardRules.h"
#include "devserver/Registry.h"
#include "proto/equipment.pb.h"

namespace devserver {

namespace {

cs::CardArm* wornIn(cs::CardRecord& card, int slot) {
    for (cs::CardArm& worn : *card.mutable_arms()) {
        if (worn.idx() == slot) return &worn;
    }
    return nullptr;
}

void returnToBag(Player& player, const cs::ArmRecord& arm) {
    *player.account().mutable_arms()->add_arms() = arm;
}

cs::ArmRecord putOn(Player& player, cs::CardRecord& card, int slot, int64_t armWid) {
    if (slot < 0 || slot >= card.maxarmnum()) refuse("這個裝備欄尚未開啟");
    cs::CardArm* worn = wornIn(card, slot);
    // The arm already sits in this slot, so it is not looked for in the bag, and the request
    // succeeds with nothing changed.
    if (worn && worn->arm().wid() == armWid) return worn->arm();
    const cs::ArmRecord arm = player.takeArm(armWid);
    if (worn) {
        returnToBag(player, worn->arm());
    } else {
        worn = card.add_arms();
        worn->set_idx(slot);
    }
    return *worn->mutable_arm() = arm;
}

cs::ArmRecord takeOff(Player& player, cs::CardRecord& card, int slot) {
    cs::CardArm* worn = wornIn(card, slot);
    if (!worn) refuse("這個裝備欄是空的");
    if (!player.hasRoomForArms()) refuse(kArmBagFullTip);
    // Copied first, because the swap below puts the last entry where worn points, and RemoveLast
    // then drops the original. Entries change places this way, which is why wornIn searches by idx
    // and not by position.
    cs::ArmRecord arm = worn->arm();
    returnToBag(player, arm);
    worn->Swap(&*card.mutable_arms()->rbegin());
    card.mutable_arms()->RemoveLast();
    return arm;
}

void equip(Player& player, const cs::CsArmReq& request) {
    cs::CsArmRes answer;
    answer.set_msgtype(request.msgtype());
    answer.set_idx(request.idx());
    answer.set_succ(Refusal::kFailed);
    player.ifRefused(answer);

    if (!cs::CLT_ARM_IsValid(request.msgtype())) refuse(kBadRequestTip);
    cs::CardRecord& card = player.card(request.cardwid());
    const cs::ArmRecord arm = request.msgtype() == cs::CLT_ARM_PUT_ON
                                  ? putOn(player, card, request.idx(), request.armwid())
                                  : takeOff(player, card, request.idx());
    updateAttributes(card);

    // The card's screen redraws on the answer, and the equipment tab on the bag's change, which follows it.
    answer.set_succ(0);
    answer.set_armid(arm.armid());
    answer.set_armwid(arm.wid());
    player.pushCards();
    player.send(answer);
}

}  // namespace

void installEquipment(Registry& on) {
    on.request(equip);
}

}  // namespace devserver
