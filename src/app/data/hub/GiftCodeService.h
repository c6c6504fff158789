#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/data/Model.h"

namespace game {

struct CustomerData;

/// The web service that redeems gift codes. The gift itself comes over the zone connection.
class GiftCodeService {
public:
    struct Answer {
        bool accepted = false;
        std::string info;  ///< the service's own words for the player
    };

    explicit GiftCodeService(const CustomerData& customer) : customer_(customer) {}

    /// A request that fails, or whose reply is not JSON, gives a console line and no answer.
    void redeem(int64_t uin, const std::string& code, std::function<void(const Answer&)> onAnswer);

    static std::optional<Answer> parseReply(std::string_view body);

private:
    const CustomerData& customer_;
    std::vector<engine::Subscription> requests_;
};

}  // namespace game
