#pragma once

#include <optional>

#include "app/data/cards/PlayerCard.h"
#include "app/data/guide/Episodes.h"

namespace game {

class MainPlayer;

/// How far the player has come in the tutorial. The server keeps it in the player's extend text.
class GuideProgress {
public:
    static constexpr int kOff = -1;
    /// The card that the tutorial trains and then puts in the team.
    static constexpr int kTrainedCardId = 11;

    explicit GuideProgress(MainPlayer& player);

    /// Derives `episode` from the extend text; a text that holds nothing is replaced by a fresh start.
    int getStoryEpisode();
    /// Moves on to the next episode and stores it.
    void archiveEpisode();
    /// Moves `episode`, in memory only, to the one that fits what the account has already done.
    void guideAntidote();
    /// After a lost march of the tutorial: back, in memory only, to the episode that leads to the section of that
    /// place.
    void returnToCampaign(int place) { episode = static_cast<int>(campaignEpisodeOf(place)); }

    /// The hook's entry in the current episode, or null when it does not run now.
    const GuideHook* hook(std::string_view name) const { return findGuideHook(name, episode); }

    /// Whether the tutorial holds the hub. Episodes 20, 21 and 23 play elsewhere and leave it free.
    bool isActive() const { return (episode >= 0 && episode < 20) || episode == 22; }

    /// The cards that the tutorial may add to team 1: those of a kind that is not in it.
    CardList addableCards() const;
    /// Whether the tutorial may use the card up as strengthening material.
    static bool isSpareMaterial(const PlayerCard& card);

    int episode = kOff;
    /// The tutorial must pass through healing before it goes on.
    bool needCure = false;

private:
    /// Applies the current episode's rule. True when the new episode's rule is to follow.
    bool repairOnce();
    bool judgeTeamLeaderLv() const;
    bool judgeFreeChance() const;
    bool judgeTeamOneNumOfCard() const;
    int judgeSectionPass(int sectionId, int ifNotPassed, int ifPassed) const;
    int editTeamOneCard() const;
    bool judgeFiveLvlGift() const;
    bool strenTeamLeader() const;
    bool trainTovrek() const;
    bool addTovRekToTeamOne() const;

    MainPlayer& player_;
};

}  // namespace game
