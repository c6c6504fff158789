#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "app/data/cards/PlayerCard.h"
#include "app/data/guide/Episodes.h"

namespace game {

class MainPlayer;

/// How far the player has come in the tutorial. The server keeps it in the player's extend text.
class GuideProgress {
public:
    /// The card that the tutorial trains and then puts in the team.
    static constexpr int kTrainedCardId = 11;

    explicit GuideProgress(MainPlayer& player);

    /// Derives `episode` from the extend text; a text that holds nothing is replaced by a fresh start.
    Episode getStoryEpisode();
    /// Moves on to the next episode and stores it.
    void archiveEpisode();
    /// The current episode's lines are over: stores the next episode. False when the story has no more episodes.
    bool endStoryEpisode();
    /// Moves `episode`, in memory only, to the one that fits what the account has already done.
    void guideAntidote();
    /// After a lost march of the tutorial: back, in memory only, to the episode that leads to the section of that
    /// place.
    void returnToCampaign(int place) { episode = campaignEpisodeOf(place); }

    /// The hook's entry in the current episode, at that node of the map, or null when it does not run now.
    const GuideHook* hook(std::string_view name, int node = 0) const { return findGuideHook(name, episode, node); }
    /// As `hook`, and stores the next episode when reaching the hook ends the current one.
    const GuideHook* reach(std::string_view name, int node = 0);

    /// Whether the tutorial holds the hub. The episodes of the fourth and the last march and of the card book play
    /// elsewhere and leave it free.
    bool isActive() const {
        return (episode >= Episode::Opening && episode < Episode::FourthMarch) || episode == Episode::FourthCampaign;
    }

    /// After a march of the tutorial: whether any owned card waits for a cure. When one does, healing becomes due and
    /// the tutorial has the player heal; none waiting leaves a cure already due as it was. The healing layer and its
    /// picker take that turn.
    bool checkCureDue();
    bool isCureDue() const { return needCure_; }
    /// Whether healing was due, which it no longer is.
    bool takeCureDue() { return std::exchange(needCure_, false); }

    /// What the section list does once a march of the tutorial is over.
    enum class AfterMarch {
        Cure,   ///< a card is wounded: the tutorial's next step is the healing
        Story,  ///< a card is wounded and the section was passed: the story goes on first
        Home,   ///< the section was passed and nobody is wounded
        Retry,  ///< lost and nobody is wounded: the episode is back at the campaign, in memory only
    };
    /// Decides the outcome of a tutorial march at `place` of the guided chapter, noting a cure that is due and
    /// rewinding the episode for a retry.
    AfterMarch afterMarch(int place, bool isPassed);

    /// The cards that the tutorial may add to team 1: those of a kind that is not in it, the best first.
    CardList getCanAddCards() const;

    /// What the team slot's picker lights now: the card, by its kind or as the best to add, and the step after it.
    struct SlotPickLesson {
        int firstStep;
        CardPtr best;               ///< the best card to add, or null when `cardId` says
        int cardId = 0;             ///< the kind to pick, or 0 for `best`
        bool endsOnToolbar = true;  ///< else the batch goes on at the editor's next slot
    };
    /// Nothing when the slot picker has no step now.
    std::optional<SlotPickLesson> slotPickLesson() const;
    /// Whether the tutorial may use the card up as strengthening material.
    static bool isSpareMaterial(const PlayerCard& card);

    Episode episode = Episode::Off;

private:
    /// Applies the current episode's rule. True when the new episode's rule is to follow.
    bool repairOnce();
    bool judgeTeamLeaderLv() const;
    bool judgeFreeChance() const;
    bool judgeTeamOneNumOfCard() const;
    Episode judgeSectionPass(int sectionId, Episode ifNotPassed, Episode ifPassed) const;
    Episode editTeamOneCard() const;
    bool judgeFiveLvlGift() const;
    bool strenTeamLeader() const;
    bool trainTovrek() const;
    bool addTovRekToTeamOne() const;

    MainPlayer& player_;
    /// The tutorial must pass through healing before it goes on.
    bool needCure_ = false;
};

}  // namespace game
