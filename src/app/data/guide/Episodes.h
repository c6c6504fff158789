#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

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

/// The episode after that one.
constexpr Episode next(Episode episode) {
    return Episode{static_cast<int>(episode) + 1};
}

/// A place where a screen offers the tutorial a batch of steps, or a story. The screen names its hook and knows no
/// episode; this table says in which episodes the hook runs, and from which step.
struct GuideHook {
    std::string_view name;
    Episode episode;
    int firstStep = 0;
    /// For the section list's hooks: the place, from 1, of the first chapter's section that the episode is about.
    int place = 0;
    /// For the section map's hooks: the node where the marker stands, or 0 for any.
    int node = 0;
    /// The hook runs in every episode from `episode` to this one; `Off` for `episode` alone.
    Episode through = Episode::Off;
    /// Reaching the hook ends the episode: the next one is stored before the steps start.
    bool endsEpisode = false;
};

/// The hook's entry for the episode, at that node of the map, or null when the hook does not run then.
const GuideHook* findGuideHook(std::string_view name, Episode episode, int node = 0);
/// The episode that leads the player to the section of that place of the first chapter.
Episode campaignEpisodeOf(int place);

/// What the story's screens do at a guide number; the screen knows no number.
enum class StoryHook {
    Recruit,
    Team,
    Campaign,
    March,
    MarchAnyRoad,
    MarchTaughtRoad,
    Cure,
    LevelGift,
    Growth,
    EndEpisode,
    CardBook,
    CloseBook,
};

/// The hook that the table names "story.recruit" and so on. A name that no hook has does not compile.
consteval StoryHook storyHookNamed(std::string_view name) {
    using enum StoryHook;
    constexpr std::pair<std::string_view, StoryHook> kNames[] = {
        {"story.recruit", Recruit},
        {"story.team", Team},
        {"story.campaign", Campaign},
        {"story.march", March},
        {"story.marchAnyRoad", MarchAnyRoad},
        {"story.marchTaughtRoad", MarchTaughtRoad},
        {"story.cure", Cure},
        {"story.levelGift", LevelGift},
        {"story.growth", Growth},
        {"story.endEpisode", EndEpisode},
        {"story.cardBook", CardBook},
        {"story.closeBook", CloseBook},
    };
    for (const auto& [known, hook] : kNames) {
        if (known == name) return hook;
    }
    throw std::invalid_argument("no story hook has this name");
}

/// What a story line's guide number hands over to. The story's lines of an episode give the guide numbers that this
/// table lists for that episode, in that order.
struct StoryGuide {
    consteval StoryGuide(int guide, Episode episode, std::string_view hook, int firstStep = 0, int road = 0)
        : guide(guide), episode(episode), hook(storyHookNamed(hook)), firstStep(firstStep), road(road) {}

    int guide;
    Episode episode;
    StoryHook hook;
    int firstStep;
    /// For a road's button: the road that it takes, or 0 for any.
    int road;
};

/// Every guide number that the story may give, in the order of the episodes.
std::span<const StoryGuide> storyGuides();
/// The entry for that guide number, or null for one that does nothing.
const StoryGuide* findStoryGuide(int guide);

/// The first step of a batch that a screen runs whenever its turn comes, in whatever episode: the healing layer's
/// (`cure.slot`) and the healing picker's (`curePicker.pick`), once a cure is due. Nothing for a name that has none.
std::optional<int> guideStepOf(std::string_view name);

}  // namespace game
