/*
 * Answers the web form for gift codes: redeem finds the code in kGifts and, inside withPlayer,
 * notes it on the player before granting its rewards, so that a player gets each gift once.
 */
#include <nlohmann/json.hpp>

#include "devserver/Registry.h"
#include "devserver/World.h"
#include "devserver/state/hub.pb.h"
#include "engine/base/Text.h"

namespace devserver {

namespace {

using enum db::RewardKind;

const std::map<std::string, std::vector<db::Reward>> kGifts{
    {"PEACH2026", {{MONEY, kDiamond, 200}, {MONEY, kGold, 20000}}},
    {"TAOYUAN", {{MONEY, kCrystal, 5000}, {MONEY, kTrainingScroll, 10}, {TILI, 0, 100}}},
};

WebReply reply(bool accepted, const char* info) {
    return {nlohmann::json{{"flg", accepted}, {"info", info}}.dump()};
}

WebReply redeem(World& world, const WebRequest& request) {
    const std::string code = request.field("cdkey");
    if (code.empty()) return reply(false, "請輸入禮包碼");
    const auto gift = kGifts.find(code);
    if (gift == kGifts.end()) return reply(false, "禮包碼不存在");

    bool used = false;
    // The lambda writes to used, which the reply below reads, so it has to run before withPlayer
    // returns. A uin that is not a number becomes 0, and a false result is answered with the
    // request to log in first.
    const bool served = world.withPlayer(engine::parseInteger(request.field("uin")).value_or(0), [&](Player& player) {
        auto& hub = player.state<state::Hub>();
        used = contains(hub.used_gift_codes(), code);
        if (used) return;
        hub.add_used_gift_codes(code);
        player.grant(gift->second);
    });
    if (!served) return reply(false, "請先登入遊戲");
    return used ? reply(false, "這個禮包碼已經使用過了") : reply(true, "領取成功");
}

}  // namespace

void installGiftCodes(Registry& on) {
    on.page("POST", "/index.php/Sendgift/senditem", redeem);
}

}  // namespace devserver
