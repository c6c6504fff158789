/*
 * Decides whether a team may enter a section or take a step on the map, and gives the message for
 * the first obstacle found. Both checks share the same tests on the bag and the members, and
 * change nothing.
 */
#include "app/data/campaign/FightGates.h"

#include <algorithm>

#include "app/data/cards/CardManager.h"
#include "config/Message.h"

namespace game {
namespace {

bool isBagFull(const CardManager& cards) {
    return cards.getMaxSlot() >= cards.getMaxGridNum();
}

std::optional<std::string_view> unfitness(const CardManager& cards, int team) {
    const CardList members = cards.getTeamByIndex(team);
    const auto isDead = [](const CardPtr& card) { return card->getHp() == 0; };
    const auto isInCure = [&](const CardPtr& card) { return cards.isCardOnCure(card->getWid()); };
    // The whole team is searched for a dead card first, so that message wins over one about a
    // cure. An empty team passes both tests.
    if (std::ranges::any_of(members, isDead)) return MESSAGE_TIPS::TEAM_CARD_DEAD;
    if (std::ranges::any_of(members, isInCure)) return MESSAGE_TIPS::TEAM_CARD_ON_CURE;
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> entryRefusal(const CardManager& cards, int team) {
    if (isBagFull(cards)) return MESSAGE_TIPS::CARD_MORE_THAN_LIMIT;
    return unfitness(cards, team);
}

std::optional<std::string_view> marchRefusal(const CardManager& cards, int team) {
    if (cards.getTeamPlayerNum(team) == 0) return MESSAGE_TIPS::ENTER_SECTION_WITHOUT_CARD;
    // With a dead card and a full bag, the map names the dead card, while `entryRefusal` names the
    // bag.
    if (const auto refusal = unfitness(cards, team)) return refusal;
    if (isBagFull(cards)) return MESSAGE_TIPS::CARD_MORE_THAN_LIMIT;
    return std::nullopt;
}

}  // namespace game
