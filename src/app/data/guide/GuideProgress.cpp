/*
 * Keeps the current tutorial episode and moves it along, either in memory only or together with
 * the player's extend text. The constructor reads the text, guideAntidote then fits the episode to
 * what the account has done, and reach, endStoryEpisode and archiveEpisode store each step
 * forward. Storing starts from the episode in memory, so an earlier repair or rewind is saved with
 * the next step. The judge functions and their neighbours below supply the conditions for
 * repairOnce. Healing that is due is a separate flag, which does not change the episode.
 */
#include "app/data/guide/GuideProgress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/data/campaign/LevelManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/rewards/LvGiftData.h"

namespace game {

using namespace engine;

namespace {

using Json = nlohmann::json;

constexpr int kGuideVersion = 1003;
// The version in this text must equal kGuideVersion; otherwise a fresh start would read back as
// `Off`.
constexpr const char* kFreshProgress = R"({"StoryEpisode":0 , "guideVersion":1003})";
constexpr int kOffNumber = static_cast<int>(Episode::Off);
// Lies far above `End`, so a number too high for the story stays too high after clamping, yet fits
// an int.
constexpr int kLastStoredEpisode = 1'000'000;
constexpr int kTeam = 1;
constexpr int kTaughtTeamSize = 4;
constexpr int kTaughtTrainings = 2;
constexpr int kTaughtGift = 1;

Json decode(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which
    // getStoryEpisode tests for.
    return Json::parse(text, nullptr, false);
}

}  // namespace

GuideProgress::GuideProgress(MainPlayer& player) : player_(player) {
    getStoryEpisode();
}

Episode GuideProgress::getStoryEpisode() {
    Json stored = decode(player_.getPlayerExtendInfo());
    if (stored.is_discarded() || stored.is_null()) {
        player_.savePlayerExtendInfo(kFreshProgress);
        return episode = Episode::Opening;
    }
    // The object test must come first, because looking up a key in an array or a plain value
    // throws. A missing version is inserted as null, which differs from 1003, so the tutorial is
    // off; nothing is written back.
    if (!stored.is_object() || stored["guideVersion"] != kGuideVersion) return episode = Episode::Off;
    const Json& number = stored["StoryEpisode"];
    // A missing or non-integer episode starts at the opening, in memory only.
    if (!number.is_number_integer()) return episode = Episode::Opening;
    // Clamped as a 64-bit number before the cast, so a huge stored value cannot wrap around into a
    // valid episode.
    return episode = Episode{static_cast<int>(std::clamp<int64_t>(number, kOffNumber, kLastStoredEpisode))};
}

// Counts on from the episode in memory, not from the stored one: after a repair from 7 to 10 this
// stores 11. The text is read again so that its other keys survive. `Off` is left alone, since its
// successor would be Opening and would start the tutorial.
void GuideProgress::archiveEpisode() {
    if (episode == Episode::Off) return;
    Json stored = decode(player_.getPlayerExtendInfo());
    episode = next(episode);
    stored["StoryEpisode"] = static_cast<int>(episode);
    player_.savePlayerExtendInfo(stored.dump());
}

// In LastMarch, 23, this stores `End` and returns true; from 24 on it returns false and writes
// nothing.
bool GuideProgress::endStoryEpisode() {
    if (episode == Episode::Off || episode > Episode::LastMarch) return false;
    archiveEpisode();
    return true;
}

const GuideHook* GuideProgress::reach(std::string_view name, int node) {
    // Looked up before archiving, which changes the episode that the lookup depends on. The caller
    // gets the entry of the episode just ended.
    const GuideHook* found = hook(name, node);
    if (found && found->endsEpisode) archiveEpisode();
    return found;
}

bool GuideProgress::checkCureDue() {
    const bool wounded = !player_.getCardManager().cureListEmpty();
    if (wounded) needCure_ = true;
    return wounded;
}

// The wounded are checked first, whatever the result, because that check also marks the cure as
// due. Only a loss with nobody wounded rewinds the episode.
GuideProgress::AfterMarch GuideProgress::afterMarch(int place, bool isPassed) {
    if (checkCureDue()) return isPassed ? AfterMarch::Story : AfterMarch::Cure;
    if (isPassed) return AfterMarch::Home;
    returnToCampaign(place);
    return AfterMarch::Retry;
}

// Each true result steps one episode on and applies the next rule. With the gift accepted, no
// spare card and the training not possible, LevelGift runs through Strengthen and Train to the
// rule for TrainedCardToTeam. It ends because that rule and those of the later episodes return
// false.
void GuideProgress::guideAntidote() {
    while (repairOnce()) episode = next(episode);
}

bool GuideProgress::repairOnce() {
    using enum Episode;
    // A case that sets the episode itself returns false, so the rule of the new episode is not
    // applied in the same call. Grouped cases share one outcome: a player who left during
    // FirstMarch without passing section 11 starts again at FirstCampaign. Episodes without a case
    // stay as they are.
    switch (episode) {
        case Dialogue: episode = judgeTeamLeaderLv() ? FirstFight : Dialogue; return false;
        case Recruit: return judgeFreeChance();
        case FirstTeam:
            episode = judgeTeamOneNumOfCard() || getCanAddCards().empty() ? FirstCampaign : FirstTeam;
            return false;
        case FirstCampaign:
        case FirstMarch:
        case SecondMarch:
        case FirstHealing: episode = judgeSectionPass(11, FirstCampaign, SecondTeam); return false;
        case SecondTeam:
        case SecondTeamFilled: episode = editTeamOneCard(); return false;
        case SecondCampaign:
        case ThirdMarch:
        case SecondHealing: episode = judgeSectionPass(12, SecondCampaign, LevelGift); return false;
        case LevelGift: return judgeFiveLvlGift();
        case Strengthen: return strenTeamLeader();
        case Train: return trainTovrek();
        case TrainedCardToTeam: episode = addTovRekToTeamOne() ? ThirdCampaign : TrainedCardToTeam; return false;
        default: return false;
    }
}

CardList GuideProgress::getCanAddCards() const {
    const CardManager& cards = player_.getCardManager();
    CardList addable = cards.getSortedCardList();
    // Compares kinds, not world ids, so a second copy of a card already in team 1 is dropped too.
    std::erase_if(addable, [&](const CardPtr& card) { return cards.isTeamPlayerByIdExist(kTeam, card->getId()); });
    return CardManager::byQualityDown(std::move(addable));
}

std::optional<GuideProgress::SlotPickLesson> GuideProgress::slotPickLesson() const {
    const auto best = [this] {
        const CardList candidates = getCanAddCards();
        return candidates.empty() ? nullptr : candidates.front();
    };
    // Of the four cards that the tutorial puts in the team, the last ends the batch on the toolbar.
    const int members = player_.getCardManager().getTeamPlayerNum(kTeam);
    const GuideHook* towardsFour = hook(members == 3 ? "picker.pickLastOfFour" : "picker.pickOneOfFour");
    if (const GuideHook* pick = hook("picker.pick")) return SlotPickLesson{pick->firstStep, best()};
    // With four or more members the lookup above still finds "picker.pickOneOfFour" in SecondTeam,
    // so the count has to rule the lesson out. Two members give step 47 and go on in the editor;
    // three give step 6 and end on the toolbar.
    if (towardsFour && members <= 3) {
        return SlotPickLesson{towardsFour->firstStep, best(), 0, members == 3};
    }
    if (const GuideHook* trained = hook("picker.pickTrained")) {
        return SlotPickLesson{trained->firstStep, nullptr, kTrainedCardId};
    }
    return std::nullopt;
}

// The trained kind is held back because the Train and TrainedCardToTeam episodes still need it.
bool GuideProgress::isSpareMaterial(const PlayerCard& card) {
    return card.getTeamIndex() == 0 && !card.isInPvpTeam() && card.getId() != kTrainedCardId;
}

// True sends Dialogue back to FirstFight. Without a leader it is false and the episode stays.
bool GuideProgress::judgeTeamLeaderLv() const {
    const CardPtr leader = player_.getCardManager().getImportTeamLeader();
    return leader && leader->getLv() == 1;
}

// True once no free recruit is available, which lets repairOnce pass over Recruit.
bool GuideProgress::judgeFreeChance() const {
    return !player_.isTimeToFreeRecruit();
}

bool GuideProgress::judgeTeamOneNumOfCard() const {
    return player_.getCardManager().getTeamPlayerNum(kTeam) >= 2;
}

Episode GuideProgress::judgeSectionPass(int sectionId, Episode ifNotPassed, Episode ifPassed) const {
    return player_.getLevelManager().isSectionPass(sectionId) ? ifPassed : ifNotPassed;
}

// The lesson returns only if it can be completed: two members and two addable cards give
// SecondTeam, but two members and one addable card give SecondCampaign, as does a team that
// already has four.
Episode GuideProgress::editTeamOneCard() const {
    const int wanted = kTaughtTeamSize - player_.getCardManager().getTeamPlayerNum(kTeam);
    return wanted > 0 && std::ssize(getCanAddCards()) >= wanted ? Episode::SecondTeam : Episode::SecondCampaign;
}

bool GuideProgress::judgeFiveLvlGift() const {
    return player_.getLvUpGiftData().isGiftAlreadyAccept(kTaughtGift);
}

// True, which skips Strengthen, when no owned card may be used up. The leader itself is not looked
// at.
bool GuideProgress::strenTeamLeader() const {
    return std::ranges::none_of(player_.getCardManager().getPlayerCardList(),
                                [](const CardPtr& card) { return isSpareMaterial(*card); });
}

// True skips Train: the card is not owned, or getXlReelInfo gives less than the two that the
// lesson needs.
bool GuideProgress::trainTovrek() const {
    return !player_.getCardManager().isCardExist(kTrainedCardId) || player_.getXlReelInfo() < kTaughtTrainings;
}

// True when nothing is left to add: the card is in team 1, is not owned, or the team is full.
bool GuideProgress::addTovRekToTeamOne() const {
    const CardManager& cards = player_.getCardManager();
    return cards.isTeamPlayerByIdExist(kTeam, kTrainedCardId) || !cards.isCardExist(kTrainedCardId) ||
           cards.getTeamPlayerNum(kTeam) >= CardManager::kTeamSize;
}

}  // namespace game
