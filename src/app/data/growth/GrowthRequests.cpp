/*
 * Turns actions on cards into the server's growth messages: strengthening, training, evolving,
 * activating, stunts and curing. Evolve, stunt and cure actions share one message type each and
 * differ by operation code, so they go through sendEvolve, sendStunt and sendCure. Nothing is
 * remembered about a request, and apart from the stunt locks nothing is checked before sending.
 * Slots count from 1 for callers and from 0 in the messages.
 */
#include "app/data/growth/GrowthRequests.h"

#include "app/net/Net.h"
#include "proto/growth.pb.h"
#include "proto/team.pb.h"
#include "wire/MsgType.h"

namespace game {
namespace {

void describe(const PlayerCard& card, cs::CardRef& ref) {
    ref.set_cardid(card.getId());
    ref.set_cardwid(card.getWid());
}

}  // namespace

// The materials must not contain null pointers, since each is dereferenced unchecked. An empty
// list still sends a request, with the target alone.
void GrowthRequests::strenReq(const PlayerCard& target, const CardList& materials) const {
    auto request = getMsgInfo(MSG_TYPE::CARD_STREN_REQ);
    describe(target, *request.mutable_strencard());
    for (const CardPtr& material : materials) describe(*material, *request.add_stuffcards());
    net_.send(MSG_TYPE::CARD_STREN_REQ, request);
}

void GrowthRequests::onTrainCardReq(const PlayerCard& card, bool isExpert) const {
    auto request = getMsgInfo(MSG_TYPE::CARD_XL_REQ);
    request.set_cardid(card.getId());
    request.set_cardwid(card.getWid());
    request.set_gaoji(isExpert ? 1 : 0);
    net_.send(MSG_TYPE::CARD_XL_REQ, request);
}

// Differs from onStrenEvolveReq just in the operation: this one sends EVOLVE, that one UPGRADE.
void GrowthRequests::onStrenExpAddReq(Wid wid) const {
    sendEvolve(cs::CARD_EVOLVE_TYPE_EVOLVE, wid);
}

void GrowthRequests::onStrenEvolveReq(Wid wid) const {
    sendEvolve(cs::CARD_EVOLVE_TYPE_UPGRADE, wid);
}

// The first card is the one activated and useUp goes into the usecard fields, so swapping the
// arguments would name the wrong card there. Slot 1 is sent as index 0.
void GrowthRequests::startActivate(const PlayerCard& card, int slot, const PlayerCard& useUp) const {
    auto request = getMsgInfo(MSG_TYPE::CARD_ACTIVE_REQ);
    request.set_cardid(card.getId());
    request.set_cardwid(card.getWid());
    request.set_usecardid(useUp.getId());
    request.set_usecardwid(useUp.getWid());
    request.set_idx(slot - 1);
    net_.send(MSG_TYPE::CARD_ACTIVE_REQ, request);
}

// Learning refers to no existing stunt, so the position is sent as 0.
void GrowthRequests::startTrain(const PlayerCard& card) const {
    sendStunt(cs::STUNT_OP_LEARN, card, 0);
}

// The server is told the stunt's position on the card, not its id. A card without the stunt sends
// nothing, and the caller gets no sign of that.
void GrowthRequests::addLock(const PlayerCard& card, int stuntId) const {
    if (card.isStuntExist(stuntId)) sendStunt(cs::STUNT_OP_LOCK, card, card.getIndexByStuntId(stuntId));
}

void GrowthRequests::releaseLock(const PlayerCard& card, int stuntId) const {
    if (card.isStuntExist(stuntId)) sendStunt(cs::STUNT_OP_UNLOCK, card, card.getIndexByStuntId(stuntId));
}

void GrowthRequests::onCureInfoReq() const {
    sendCure(cs::CLT_CARD_CURE_ALL, 0, 0, 0);
}

// The slot must be at least 1; slot 3, for instance, goes out as 2.
void GrowthRequests::onCureCardReq(int slot, const PlayerCard& card) const {
    sendCure(cs::CLT_CARD_CURE_START, slot - 1, card.getId(), card.getWid());
}

void GrowthRequests::onFastCureReq(int slot, const PlayerCard& card) const {
    sendCure(cs::CLT_CARD_CURE_QUICK, slot - 1, card.getId(), card.getWid());
}

// Names neither a slot nor a card; the zeros are fillers.
void GrowthRequests::onOpenCureSlotReq() const {
    sendCure(cs::CLT_CARD_CURE_ADD_GRID, 0, 0, 0);
}

void GrowthRequests::sendEvolve(int operation, Wid wid) const {
    auto request = getMsgInfo(MSG_TYPE::CARD_EVOLVE_REQ);
    request.set_msgtype(operation);
    request.set_wid(wid);
    net_.send(MSG_TYPE::CARD_EVOLVE_REQ, request);
}

void GrowthRequests::sendStunt(int operation, const PlayerCard& card, int position) const {
    auto request = getMsgInfo(MSG_TYPE::CARD_STUNT_REQ);
    request.set_msgtype(operation);
    request.set_cardid(card.getId());
    request.set_cardwid(card.getWid());
    request.set_idx(position);
    net_.send(MSG_TYPE::CARD_STUNT_REQ, request);
}

// The nested card reference is written for every operation, so requests that concern no card carry
// one with id and wid 0. The slot arrives here already counted from 0.
void GrowthRequests::sendCure(int operation, int wireSlot, int cardId, Wid wid) const {
    auto request = getMsgInfo(MSG_TYPE::CARD_CURE_REQ);
    request.set_msgtype(operation);
    request.set_idx(wireSlot);
    request.mutable_cardid()->set_cardid(cardId);
    request.mutable_cardid()->set_cardwid(wid);
    net_.send(MSG_TYPE::CARD_CURE_REQ, request);
}

}  // namespace game
