#pragma once

#include <string_view>

/// The tutorial's skeleton: its episodes, and which screen runs which highlighted steps in each.
namespace game {

/// The episodes as the server stores them, by what each teaches.
enum class Episode : int {
    Off = -1,
    Opening = 0,
    FirstFight = 1,
    Dialogue = 2,
    Title = 3,
    Recruit = 4,
    FirstTeam = 5,
    FirstCampaign = 6,
    FirstMarch = 7,
    SecondMarch = 8,
    FirstHealing = 9,
    SecondTeam = 10,
    SecondTeamFilled = 11,
    SecondCampaign = 12,
    ThirdMarch = 13,
    SecondHealing = 14,
    LevelGift = 15,
    Strengthen = 16,
    Train = 17,
    TrainedCardToTeam = 18,
    ThirdCampaign = 19,
    FourthMarch = 20,
    CardBook = 21,
    FourthCampaign = 22,
    LastMarch = 23,
    End = 24,
};

/// A place where a screen offers the tutorial a batch of steps. The screen names its hook and knows no episode; this
/// table says in which episodes the hook runs, and from which step.
struct GuideHook {
    std::string_view name;
    Episode episode;
    int firstStep = 0;
    /// For the section list's hooks: the place, from 1, of the first chapter's section that the episode is about.
    int place = 0;
};

/// The hook's entry for the episode, or null when the hook does not run in it.
const GuideHook* findGuideHook(std::string_view name, int episode);
/// The episode that leads the player to the section of that place of the first chapter.
Episode campaignEpisodeOf(int place);

}  // namespace game
