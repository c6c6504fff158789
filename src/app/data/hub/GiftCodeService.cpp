/*
 * Posts a gift code together with the account and world to the web service, and hands the parsed
 * reply to the caller's callback. Requests are kept in the service object, and finished ones are
 * swept out when the next code is redeemed.
 */
#include "app/data/hub/GiftCodeService.h"

#include <nlohmann/json.hpp>

#include "app/data/login/CustomerData.h"
#include "config/Deployment.h"
#include "engine/base/Log.h"
#include "engine/io/Http.h"

namespace game {

using namespace engine;

void GiftCodeService::redeem(int64_t uin, const std::string& code, std::function<void(const Answer&)> onAnswer) {
    const HttpForm form{{"uin", std::to_string(uin)},
                        {"cdkey", code},
                        {"regionid", std::to_string(customer_.regionId)},
                        {"worldid", std::to_string(customer_.worldId)}};
    const auto onDone = [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        if (!response.ok()) return logLine("gift code: failed with status {} {}", response.status, response.error);
        const auto answer = parseReply(response.body);
        if (!answer) return logLine("gift code: the reply is not JSON");
        onAnswer(*answer);
    };
    std::erase_if(requests_, [](const Subscription& request) { return !request.isActive(); });
    requests_.push_back(http().post(deployment().giftCodeUrl, form, onDone));
}

std::optional<GiftCodeService::Answer> GiftCodeService::parseReply(std::string_view body) {
    // Parsing without exceptions turns malformed text into a discarded value, which fails the
    // object test just as an array would.
    auto reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    // Indexing a missing key of a non-const object adds a null, so a reply without these keys
    // reads as refused with an empty text.
    const nlohmann::json info = reply["info"];
    return Answer{reply["flg"] == true, info.is_string() ? info.get<std::string>() : ""};
}

}  // namespace game
