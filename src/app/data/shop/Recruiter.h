#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/Model.h"

namespace game {

class CardManager;

enum class RecruitKind { FREE = 1, GOLD = 2, VIP = 3, DIAMOND_ONE = 4, DIAMOND_TEN = 5 };

struct RecruitedCard {
    int cardId;
    Wid wid;
};

/// A draw that the player asked for and got.
struct RecruitDraw {
    RecruitKind kind;
    std::vector<RecruitedCard> cards;
};

/// The cards of a draw in the order of their reveal. An arm or an unknown card is left out, with a console line.
std::vector<RecruitedCard> recruitedCards(const cs::AwardRes& answer);

/// What each way of recruiting costs and needs, and its request.
class Recruiter {
public:
    Recruiter(Net& net, const PlayerRecord& record, const CardManager& cards)
        : net_(net), record_(record), cards_(cards) {}

    /// In gold or diamonds; 0 for the free kinds. The gold cost doubles with each gold draw of the day.
    int64_t cost(RecruitKind kind) const;
    /// Why the player cannot make the draw, as a toast: the bag first, then the cost or the VIP level.
    /// The free kinds' waiting times are not looked at.
    std::optional<std::string> refusal(RecruitKind kind) const;

    void onGetCardReq(RecruitKind kind);
    /// Whether the answer is that of a draw of its kind still awaited, which it then ends. An answer that came
    /// twice, or that nothing asked for, is not.
    bool takeAnswer(const cs::AwardRes& answer);
    /// Gives each draw awaited that succeeds, for as long as the subscription lasts; a refusal is a console line.
    engine::Subscription onDrawn(std::function<void(const RecruitDraw&)> show);

private:
    Net& net_;
    const PlayerRecord& record_;
    const CardManager& cards_;
    std::map<RecruitKind, int> awaited_;
};

}  // namespace game
