#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "wire/MsgType.h"

namespace game {

/// What all three servers answer, by request, for a login to world 1: "Liu" with uin 77 has level 12 and the cards of
/// kinds 1 to 4 as world ids 101 to 104, each with 100 HP; team 1 holds 101 and 102. The bag of arms is empty, and the
/// frontier is section 23. `world` is the directory's `World` entry of world 1, which says where its servers are.
inline std::vector<std::pair<MsgId, std::string>> loginAnswers(const std::string& world, int64_t serverTime) {
    constexpr char kRoleDetail[] = R"(
        Card { Maxnum: 50
               Cards { ID: 1 WID: 101 Lvl: 5 Hp: 100 MaxHp: 100 }
               Cards { ID: 2 WID: 102 Lvl: 7 Hp: 100 MaxHp: 100 }
               Cards { ID: 3 WID: 103 Lvl: 1 Hp: 100 MaxHp: 100 }
               Cards { ID: 4 WID: 104 Lvl: 1 Hp: 100 MaxHp: 100 } }
        Team { Teams { TeamCards { WID: 101 } TeamCards { WID: 102 } } }
        Arm { Maxnum: 20 }
        Section { CurrSectionID: 23 LeaveHp: 40 CountHp: 90 })";
    std::vector<std::pair<MsgId, std::string>> answers{
        {MSG_TYPE::DIR_REQ, world},
        {MSG_TYPE::AUTH_REQ, "Uin: 77 Enc: 'secret'"},
        {MSG_TYPE::LOGIN_REQ,
         fmt::format("Succ: 1 IsSelectCamp: 1 SvrTime: {} PlayerData {{ Uin: 77 Name: 'Liu' BaseInfo {{ Lvl: 12 }} }}",
                     serverTime)},
        {MSG_TYPE::TUJIAN_REQ, "CardID: 1"},
        {MSG_TYPE::ROLE_DETAIL_INFO_REQ, kRoleDetail},
        {MSG_TYPE::JJC_REQ, "MsgType: 1 Info { JjcBase { Top: 50 Lvl: 1 } }"},
        {MSG_TYPE::HEART_REQ, fmt::format("SvrTime: {}", serverTime)},
    };
    for (const MsgId query :
         {MsgId(MSG_TYPE::SIGNIN_REQ), MsgId(MSG_TYPE::LEVELUP_REWARD_REQ), MsgId(MSG_TYPE::MONTH_CARD_REQ),
          MsgId(MSG_TYPE::ACTIVITY_REQ), MsgId(MSG_TYPE::TASK_REQ)}) {
        answers.emplace_back(query, "MsgType: 1");
    }
    return answers;
}

}  // namespace game
