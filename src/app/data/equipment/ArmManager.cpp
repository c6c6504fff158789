/*
 * Keeps the player's arms in step with the server and carries the requests to put them on or take
 * them off. A request changes nothing locally but is remembered in `requests_`; its answer then
 * changes the card and raises UPDATEARM. The list `arms_` changes by a separate path, the server's
 * change messages, which end in CHGARM.
 */
#include "app/data/equipment/ArmManager.h"

#include <algorithm>

#include "app/data/cards/CardManager.h"
#include "app/net/Net.h"
#include "app/net/Schema.h"
#include "proto/equipment.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kNameColors[] = {{20, 192, 24}, {24, 127, 222}, {204, 96, 209}, {186, 108, 7}, {186, 7, 7}};

}  // namespace

ArmManager::ArmManager(Net& net, CardManager& cards)
    : net_(net),
      cards_(cards),
      answers_(net.addEvent(MSG_TYPE::ARM_RES, this, &ArmManager::onArmRes)),
      changes_(net.addEvent(MSG_TYPE::ARM_INFO_CHG, this, &ArmManager::onArmChgRes)) {}

// Returns copies, so later changes to the list don't reach them.
std::vector<Arm> ArmManager::getArmListByType(ArmType type) const {
    std::vector<Arm> arms;
    std::ranges::copy_if(arms_, std::back_inserter(arms), [type](const Arm& arm) { return arm.getType() == type; });
    return arms;
}

std::optional<Arm> ArmManager::getArmByWid(Wid wid) const {
    const auto arm = std::ranges::find(arms_, wid, &Arm::getWid);
    return arm == arms_.end() ? std::nullopt : std::optional(*arm);
}

void ArmManager::sortByArmTypeUp() {
    // Types ascend, and within a type the negated id puts higher ids first: weapons 3 and 8 come
    // out as 8, 3.
    std::ranges::stable_sort(arms_, {}, [](const Arm& arm) { return std::pair(arm.getType(), -arm.getId()); });
}

void ArmManager::createArm(const cs::ArmRecord& record) {
    removeArm(record.wid());  // an addition that came twice leaves one arm
    // An id without a row adds nothing, though the earlier arm with that world id is already gone.
    if (const auto arm = Arm::create(record.armid(), record.wid())) arms_.push_back(*arm);
}

void ArmManager::removeArm(Wid wid) {
    std::erase_if(arms_, [wid](const Arm& arm) { return arm.getWid() == wid; });
}

bool ArmManager::sendPutOn(Wid armWid, int cardId, Wid cardWid, int slot) {
    const auto arm = getArmByWid(armWid);
    // An arm not in the list sends nothing, and the caller learns it from the false.
    if (!arm) return false;
    sendArmReq("CLT_ARM_PUT_ON", *arm, cardId, cardWid, slot);
    return true;
}

void ArmManager::sendPutDown(const Arm& arm, int cardId, Wid cardWid, int slot) {
    sendArmReq("CLT_ARM_PUT_DOWN", arm, cardId, cardWid, slot);
}

void ArmManager::sendArmReq(std::string_view operation, const Arm& arm, int cardId, Wid cardWid, int slot) {
    auto request = getMsgInfo(MSG_TYPE::ARM_REQ);
    // `operation` must be a name in the CLT_ARM enum, since the lookup's result is used unchecked.
    request.set_msgtype(enumValue("CLT_ARM", operation).value());
    request.set_idx(slot);
    request.set_armid(arm.getId());
    request.set_armwid(arm.getWid());
    request.set_cardid(cardId);
    request.set_cardwid(cardWid);
    net_.send(MSG_TYPE::ARM_REQ, request);
    // The card is remembered here because `onArmRes` takes it from the request, not from the
    // answer.
    requests_.push_back({slot, arm.getWid(), cardWid});
}

Color ArmManager::getArmColorById(int armId) {
    const db::ArmDef* definition = db::armDef.require(armId);
    // Colours count from 1, so 1 to 5 become indexes 0 to 4. Values outside are clamped, 0 to the
    // first and 9 to the last, and a missing row gets the first.
    return kNameColors[std::clamp<int>(definition ? definition->color : 1, 1, std::size(kNameColors)) - 1];
}

void ArmManager::onArmRes(const cs::CsArmRes& answer) {
    // A refusal names only the slot; the server answers in order, so it is the oldest request for that slot.
    const auto request = std::ranges::find_if(requests_, [&answer](const Request& sent) {
        // 0 in `succ` means success, which must also match the arm. With arms 11 and 12 both
        // requested for slot 0, a success for 12 finds the second request, while a refusal takes
        // the first.
        return sent.slot == answer.idx() && (answer.succ() != 0 || sent.armWid == answer.armwid());
    });
    if (request == requests_.end()) return;
    // Copied before the erase, which invalidates `request`.
    const Wid cardWid = request->cardWid;
    requests_.erase(request);
    if (answer.succ() != 0) return;

    const ArmChange change{.isPutDown = answer.msgtype() == cs::CLT_ARM_PUT_DOWN,
                           .slot = answer.idx(),
                           .armId = answer.armid(),
                           .armWid = answer.armwid(),
                           .cardWid = cardWid};
    // The card may be gone by now; the event is still sent.
    if (const CardPtr card = cards_.getCardByWid(cardWid)) {
        if (change.isPutDown) {
            card->unEquipArm(change.slot);
        } else {
            card->equipArm(change.slot, change.armId, change.armWid);
        }
    }
    dispatchEvent(EVENT_CODE::UPDATEARM, change);
}

void ArmManager::onArmChgRes(const cs::CsArmInfoChgRes& change) {
    const cs::ArmRecord& record = change.arm();
    switch (change.op()) {
        case cs::CsArmInfoChgRes::REMOVE: removeArm(record.wid()); break;
        case cs::CsArmInfoChgRes::ADD: createArm(record); break;
        case cs::CsArmInfoChgRes::CHGINFO:
            // Updates the arm in place, so its position in the list stays; an unknown world id
            // changes nothing.
            if (const auto arm = std::ranges::find(arms_, record.wid(), &Arm::getWid); arm != arms_.end()) {
                arm->chgArmData(record);
            }
            break;
        case cs::CsArmInfoChgRes::CHGARM:
            if (change.has_swap()) {
                // `swap` names the arm that goes and `record` the one that takes its place.
                removeArm(change.swap().wid());
                createArm(record);
            }
            break;
        default: break;
    }
    // Sent for each message, even if the list did not change; after a swap it carries the new
    // arm's world id.
    dispatchEvent(EVENT_CODE::CHGARM, record.wid());
}

}  // namespace game
