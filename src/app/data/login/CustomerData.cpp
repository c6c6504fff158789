/*
 * Opens the zone login by sending the account's uin and key over the given connection; region and
 * world are not sent.
 */
#include "app/data/login/CustomerData.h"

#include "app/net/Net.h"
#include "proto/login.pb.h"

namespace game {

void sendZoneLogin(Net& zone, const CustomerData& customer) {
    cs::LoginReq request;
    request.set_accname("test");
    request.set_uin(customer.uin);
    request.set_enc(customer.enc);
    zone.send(MSG_TYPE::LOGIN_REQ, request);
}

}  // namespace game
