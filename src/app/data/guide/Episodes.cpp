/*
 * Holds the tutorial's tables and the lookups over them. A screen asks by hook name, and
 * findGuideHook narrows the entries by the current episode and the map node; story lines ask by
 * guide number, and the healing batches by name alone. Each lookup is a linear scan that returns
 * the first match. The tables are constant, so the pointers and spans handed out stay valid for
 * the whole run.
 */
#include "app/data/guide/Episodes.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using enum Episode;

/// The story that the section map plays when the marker stands on the node.
constexpr GuideHook mapStory(Episode episode, int node) {
    // Leaves firstStep at 0, since the hook stands for a story and not for a batch of steps.
    return {.name = "map.story", .episode = episode, .node = node};
}

// Names repeat, so entries that share one must differ in episode or node, or the later one is
// never found. In the short form the fourth value is the place, not the node; a node has to be
// named. The place takes no part in findGuideHook.
constexpr std::array kHooks{
    GuideHook{.name = "map.firstFight", .episode = FirstFight, .endsEpisode = true},
    GuideHook{.name = "map.guidedMarch", .episode = SecondHealing, .firstStep = 20, .node = 901202},
    mapStory(FirstMarch, 901100),
    mapStory(SecondMarch, 901101),
    mapStory(ThirdMarch, 901200),
    mapStory(LastMarch, 901400),
    GuideHook{.name = "map.marchStory", .episode = FourthMarch, .node = 901305},
    GuideHook{.name = "battle.chase", .episode = Opening, .firstStep = 99, .through = LevelGift},
    GuideHook{"recruit.draw", Recruit, 52},
    GuideHook{"recruit.goHome", Recruit, 3},
    GuideHook{"team.emptySlot", FirstTeam, 5},
    GuideHook{"team.emptySlot", SecondTeam, 5},
    GuideHook{"team.emptySlot", TrainedCardToTeam, 45},
    GuideHook{"picker.pick", FirstTeam, 6},
    GuideHook{"picker.pick", SecondTeamFilled, 6},
    GuideHook{"picker.pickLastOfFour", SecondTeam, 6},
    GuideHook{"picker.pickOneOfFour", SecondTeam, 47},
    GuideHook{"picker.pickTrained", TrainedCardToTeam, 6},
    GuideHook{"levelGift.claim", LevelGift, 23},
    GuideHook{"strengthen.target", Strengthen, 27},
    GuideHook{"strengthen.choose", Strengthen, 28},
    GuideHook{"strengthen.material", Strengthen, 30},
    GuideHook{"growth.trainTab", Train, 35},
    GuideHook{"train.choose", Train, 36},
    GuideHook{"train.pick", Train, 37},
    GuideHook{"book.slide", CardBook, 0},
    GuideHook{"sections.choose", FirstCampaign, 9, 1},
    GuideHook{"sections.choose", SecondCampaign, 9, 2},
    GuideHook{"sections.choose", ThirdCampaign, 9, 3},
    GuideHook{"sections.choose", FourthCampaign, 9, 4},
    GuideHook{"sections.afterMarch", FirstMarch, 14, 1},
    GuideHook{"sections.afterMarch", SecondMarch, 14, 1},
    GuideHook{"sections.afterMarch", FirstHealing, 14, 1},
    GuideHook{"sections.afterMarch", ThirdMarch, 14, 2},
    GuideHook{"sections.afterMarch", SecondHealing, 14, 2},
    GuideHook{"sections.bookStory", CardBook, 0, 3},
};

// Guide numbers must stay unique, because findStoryGuide stops at the first match. Hooks may
// repeat: "story.campaign" serves 3, 8, 15 and 19, each from step 8. The episodes must stay in
// ascending order, with the entries of one episode side by side, as 17 and 18 are for the card
// book.
constexpr std::array kStoryGuides{
    StoryGuide{1, Recruit, "story.recruit", 1},
    StoryGuide{2, FirstTeam, "story.team", 4},
    StoryGuide{3, FirstCampaign, "story.campaign", 8},
    StoryGuide{4, FirstMarch, "story.march", 11},
    StoryGuide{5, SecondMarch, "story.marchAnyRoad", 12},
    StoryGuide{6, FirstHealing, "story.cure", 14},
    StoryGuide{7, SecondTeam, "story.team", 4},
    StoryGuide{8, SecondCampaign, "story.campaign", 8},
    StoryGuide{9, ThirdMarch, "story.marchTaughtRoad", 18, 901202},
    StoryGuide{10, SecondHealing, "story.cure", 14},
    StoryGuide{11, LevelGift, "story.levelGift", 22},
    StoryGuide{12, Strengthen, "story.growth", 26},
    StoryGuide{13, Train, "story.growth", 26},
    StoryGuide{14, TrainedCardToTeam, "story.team", 4},
    StoryGuide{15, ThirdCampaign, "story.campaign", 8},
    // The marches of these two episodes need no steps.
    StoryGuide{16, FourthMarch, "story.endEpisode"},
    StoryGuide{17, CardBook, "story.cardBook"},
    StoryGuide{18, CardBook, "story.closeBook", 51},
    StoryGuide{19, FourthCampaign, "story.campaign", 8},
    StoryGuide{20, LastMarch, "story.endEpisode"},
};

// Carries no episode, because these batches run when a cure is due, whatever the episode.
struct TurnHook {
    std::string_view name;
    int firstStep;
};

constexpr std::array kTurnHooks{TurnHook{"cure.slot", 15}, TurnHook{"curePicker.pick", 16}};

// `Off` is -1, below every real episode, so a range ending there would hold nothing; that is why
// the single episode has its own branch. "battle.chase" runs from Opening, 0, through LevelGift,
// 15, and no longer in Strengthen, 16.
bool runsIn(const GuideHook& hook, Episode episode) {
    if (hook.through == Off) return hook.episode == episode;
    return hook.episode <= episode && episode <= hook.through;
}

}  // namespace

// An entry without a node matches at any node, while one with a node needs exactly that node.
// "map.story" in FirstMarch is found at 901100 but not at 901101, nor when the node is left at 0.
// In episode `Off` nothing matches, as no entry covers it.
const GuideHook* findGuideHook(std::string_view name, Episode episode, int node) {
    for (const GuideHook& hook : kHooks) {
        if (hook.name == name && runsIn(hook, episode) && (hook.node == 0 || hook.node == node)) return &hook;
    }
    return nullptr;
}

// Reads the campaign hooks backwards, from place to episode: 2 gives SecondCampaign. This needs
// one "sections.choose" entry for a place. A place without one, such as 5, gives `Off`, which
// returnToCampaign then takes over as the current episode.
Episode campaignEpisodeOf(int place) {
    for (const GuideHook& hook : kHooks) {
        if (hook.name == "sections.choose" && hook.place == place) return hook.episode;
    }
    return Off;
}

std::span<const StoryGuide> storyGuides() {
    return kStoryGuides;
}

const StoryGuide* findStoryGuide(int guide) {
    const auto found = std::ranges::find(kStoryGuides, guide, &StoryGuide::guide);
    return found == kStoryGuides.end() ? nullptr : &*found;
}

// "cure.slot" gives 15 and "curePicker.pick" gives 16. The names in kHooks are not searched here.
std::optional<int> guideStepOf(std::string_view name) {
    const auto found = std::ranges::find(kTurnHooks, name, &TurnHook::name);
    return found == kTurnHooks.end() ? std::nullopt : std::optional(found->firstStep);
}

}  // namespace game
