/*
 * Resolves the codes of a story line against the current player. Codes from 1 to 1000 are looked
 * up as card ids, larger ones serve as icon ids for portraits, and the leader and second codes
 * follow whoever holds places 1 and 2 of team 1 when the call is made. No state is kept between
 * calls.
 */
#include "app/data/guide/StoryCast.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "config/Message.h"
#include "db/CardTables.h"
#include "db/StoryTables.h"
#include "engine/base/Text.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLastCardCode = 1000;
constexpr int kTitleCount = 5;

const db::CardDef* cardOf(const MainPlayer& player, int code) {
    // A code above 1000 need not be a card, so that lookup may come back null, and the callers
    // handle null.
    if (code > 0) return code > kLastCardCode ? db::cardDef.find(code) : db::cardDef.require(code);
    if (code != StoryRole::kLeader && code != StoryRole::kSecond) return nullptr;
    const CardPtr member = player.getCardManager().getTeamPlayerByIndex(1, code == StoryRole::kLeader ? 1 : 2);
    return member ? &member->getCardInfo() : nullptr;
}

std::string formOfAddress(const MainPlayer& player) {
    const int title = player.getPlayerTitle();
    // Titles 1 to 5 index the table directly; 0 or 6 falls back to the name.
    return title >= 1 && title <= kTitleCount ? std::string(PLAYERTITLE[title]) : player.getPlayerName();
}

}  // namespace

std::optional<int> storyPortrait(const MainPlayer& player, int code) {
    if (code > kLastCardCode) return code;
    const db::CardDef* card = cardOf(player, code);
    return card ? std::optional(card->icon) : std::nullopt;
}

std::string storySpeaker(const MainPlayer& player, const db::StoryDef& line) {
    if (line.left == StoryRole::kNobody) return line.right > kLastCardCode ? "BOSS" : "";
    if (line.left == StoryRole::kPlayer) return player.getPlayerName();
    const db::CardDef* card = cardOf(player, line.left);
    return card ? card->name : "";
}

std::string storyDialog(const MainPlayer& player, const db::StoryDef& line) {
    const std::string address = formOfAddress(player);
    // A value other than 1 or 2 leaves the text unformatted.
    switch (line.placeholder) {
        case 1: return formatText(line.dialog, address);
        case 2: return formatText(line.dialog, address, address);
        default: return line.dialog;
    }
}

}  // namespace game
