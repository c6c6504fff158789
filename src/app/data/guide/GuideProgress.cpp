#include "app/data/guide/GuideProgress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/data/campaign/LevelManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/LvGiftData.h"

namespace game {
namespace {

using Json = nlohmann::json;

constexpr int kGuideVersion = 1003;
constexpr const char* kFreshProgress = R"({"StoryEpisode":0 , "guideVersion":1003})";
constexpr int kLastStoredEpisode = 1'000'000;
constexpr int kTeam = 1;
constexpr int kTaughtTeamSize = 4;
constexpr int kTaughtTrainings = 2;
constexpr int kTaughtGift = 1;

Json decode(const std::string& text) {
    return Json::parse(text, nullptr, false);
}

}  // namespace

GuideProgress::GuideProgress(MainPlayer& player) : player_(player) {
    getStoryEpisode();
}

int GuideProgress::getStoryEpisode() {
    Json stored = decode(player_.getPlayerExtendInfo());
    if (stored.is_discarded() || stored.is_null()) {
        player_.savePlayerExtendInfo(kFreshProgress);
        return episode = 0;
    }
    if (!stored.is_object() || stored["guideVersion"] != kGuideVersion) return episode = kOff;
    const Json& number = stored["StoryEpisode"];
    return episode =
               number.is_number_integer() ? static_cast<int>(std::clamp<int64_t>(number, kOff, kLastStoredEpisode)) : 0;
}

void GuideProgress::archiveEpisode() {
    if (episode == kOff) return;
    Json stored = decode(player_.getPlayerExtendInfo());
    stored["StoryEpisode"] = ++episode;
    player_.savePlayerExtendInfo(stored.dump());
}

void GuideProgress::guideAntidote() {
    while (repairOnce()) ++episode;
}

bool GuideProgress::repairOnce() {
    switch (episode) {
        case 2: episode = judgeTeamLeaderLv() ? 1 : 2; return false;
        case 4: return judgeFreeChance();
        case 5: episode = judgeTeamOneNumOfCard() || addableCards().empty() ? 6 : 5; return false;
        case 6:
        case 7:
        case 8:
        case 9: episode = judgeSectionPass(11, 6, 10); return false;
        case 10:
        case 11: episode = editTeamOneCard(); return false;
        case 12:
        case 13:
        case 14: episode = judgeSectionPass(12, 12, 15); return false;
        case 15: return judgeFiveLvlGift();
        case 16: return strenTeamLeader();
        case 17: return trainTovrek();
        case 18: episode = addTovRekToTeamOne() ? 19 : 18; return false;
        default: return false;
    }
}

CardList GuideProgress::addableCards() const {
    const CardManager& cards = player_.getCardManager();
    CardList addable = cards.getPlayerCardList();
    std::erase_if(addable, [&](const CardPtr& card) { return cards.isTeamPlayerByIdExist(kTeam, card->getId()); });
    return addable;
}

bool GuideProgress::isSpareMaterial(const PlayerCard& card) {
    return card.getTeamIndex() == 0 && !card.isInPvpTeam() && card.getId() != kTrainedCardId;
}

bool GuideProgress::judgeTeamLeaderLv() const {
    const CardPtr leader = player_.getCardManager().getImportTeamLeader();
    return leader && leader->getLv() == 1;
}

bool GuideProgress::judgeFreeChance() const {
    return !player_.isTimeToFreeRecruit();
}

bool GuideProgress::judgeTeamOneNumOfCard() const {
    return player_.getCardManager().getTeamPlayerNum(kTeam) >= 2;
}

int GuideProgress::judgeSectionPass(int sectionId, int ifNotPassed, int ifPassed) const {
    return player_.getLevelManager().isSectionPass(sectionId) ? ifPassed : ifNotPassed;
}

int GuideProgress::editTeamOneCard() const {
    const int wanted = kTaughtTeamSize - player_.getCardManager().getTeamPlayerNum(kTeam);
    return wanted > 0 && std::ssize(addableCards()) >= wanted ? 10 : 12;
}

bool GuideProgress::judgeFiveLvlGift() const {
    return player_.getLvUpGiftData().isGiftAlreadyAccept(kTaughtGift);
}

bool GuideProgress::strenTeamLeader() const {
    return std::ranges::none_of(player_.getCardManager().getPlayerCardList(),
                                [](const CardPtr& card) { return isSpareMaterial(*card); });
}

bool GuideProgress::trainTovrek() const {
    return !player_.getCardManager().isCardExist(kTrainedCardId) || player_.getXlReelInfo() < kTaughtTrainings;
}

bool GuideProgress::addTovRekToTeamOne() const {
    const CardManager& cards = player_.getCardManager();
    return cards.isTeamPlayerByIdExist(kTeam, kTrainedCardId) || !cards.isCardExist(kTrainedCardId) ||
           cards.getTeamPlayerNum(kTeam) >= CardManager::kTeamSize;
}

}  // namespace game
