#include "app/data/guide/Episodes.h"

#include <array>

namespace game {
namespace {

using enum Episode;

constexpr std::array kHooks{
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

}  // namespace

const GuideHook* findGuideHook(std::string_view name, int episode) {
    for (const GuideHook& hook : kHooks) {
        if (hook.name == name && static_cast<int>(hook.episode) == episode) return &hook;
    }
    return nullptr;
}

Episode campaignEpisodeOf(int place) {
    for (const GuideHook& hook : kHooks) {
        if (hook.name == "sections.choose" && hook.place == place) return hook.episode;
    }
    return Off;
}

}  // namespace game
