#include "support/net/SessionTest.h"

namespace game {
namespace {

constexpr uint16_t kDeadPort = 1;

constexpr char kRoleDetail[] = R"(
    Card { Maxnum: 50
           Cards { ID: 1 WID: 101 Lvl: 5 Hp: 100 MaxHp: 100 }
           Cards { ID: 2 WID: 102 Lvl: 7 Hp: 100 MaxHp: 100 }
           Cards { ID: 3 WID: 103 Lvl: 1 Hp: 100 MaxHp: 100 }
           Cards { ID: 4 WID: 104 Lvl: 1 Hp: 100 MaxHp: 100 } }
    Team { Teams { TeamCards { WID: 101 } TeamCards { WID: 102 } } }
    Arm { Maxnum: 20 }
    Section { CurrSectionID: 23 LeaveHp: 40 CountHp: 90 })";

}  // namespace

SessionTest::SessionTest() {
    deployed.pointAt("127.0.0.1", kDeadPort);
    deployed.CONFIG_DIRSVR_PORT = static_cast<uint16_t>(peer.port());
    scriptLogin();
}

void SessionTest::scriptLogin() {
    peer.answer(MSG_TYPE::DIR_REQ, worldEntry(1, "Name: 'First' StatFlag: 1 RegionID: 9"));
    peer.answer(MSG_TYPE::AUTH_REQ, "Uin: 77 Enc: 'secret'");
    peer.answer(
        MSG_TYPE::LOGIN_REQ,
        fmt::format("Succ: 1 IsSelectCamp: 1 SvrTime: {} PlayerData {{ Uin: 77 Name: 'Liu' BaseInfo {{ Lvl: 12 }} }}",
                    kStartTime + kServerLead));
    peer.answer(MSG_TYPE::TUJIAN_REQ, "CardID: 1");
    for (const MsgId query :
         std::initializer_list<MsgId>{MSG_TYPE::SIGNIN_REQ, MSG_TYPE::LEVELUP_REWARD_REQ, MSG_TYPE::MONTH_CARD_REQ,
                                      MSG_TYPE::ACTIVITY_REQ, MSG_TYPE::TASK_REQ}) {
        peer.answer(query, "MsgType: 1");
    }
    peer.answer(MSG_TYPE::ROLE_DETAIL_INFO_REQ, kRoleDetail);
    peer.answer(MSG_TYPE::JJC_REQ, "MsgType: 1 Info { JjcBase { Top: 50 Lvl: 1 } }");
    peer.answer(MSG_TYPE::HEART_REQ, fmt::format("SvrTime: {}", kStartTime + kServerLead));
}

std::string SessionTest::worldEntry(int id, const std::string& fields) const {
    return fmt::format("World {{ WorldID: {0} IP: '127.0.0.1' Port: {1} AuthIP: '127.0.0.1' AuthPort: {1} {2} }}", id,
                       peer.port(), fields);
}

void SessionTest::startFlow() {
    flow.emplace(session, partner);
    flow->start();
    advance(0.3);
}

void SessionTest::pressLogin() {
    flow->login();
    advance(1.5);
}

void SessionTest::push(MsgId id, const std::string& fields) {
    peer.push(id, fields);
    advance(0.1);
}

std::vector<std::string> SessionTest::sent() {
    auto requests = peer.takeRequests();
    std::erase_if(requests, [](const std::string& request) { return request.starts_with("HEART_REQ"); });
    return requests;
}

}  // namespace game
