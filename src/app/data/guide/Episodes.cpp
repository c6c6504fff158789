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
};

}  // namespace

const GuideHook* findGuideHook(std::string_view name, int episode) {
    for (const GuideHook& hook : kHooks) {
        if (hook.name == name && static_cast<int>(hook.episode) == episode) return &hook;
    }
    return nullptr;
}

}  // namespace game
