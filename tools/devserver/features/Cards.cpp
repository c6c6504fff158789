/*
 * Answers the request for the card book with a copy of the account's `book`.
 */
#include "devserver/Registry.h"
#include "proto/cards.pb.h"

namespace devserver {

namespace {

void sendBook(Player& player, const cs::TujianReq&, cs::TujianRes& answer) {
    *answer.mutable_cardid() = player.account().book();
}

}  // namespace

void installCards(Registry& on) {
    on.request(sendBook);
}

}  // namespace devserver
