/*
 * Builds the registry that ties the name of each screen to the class or the factory function that
 * makes it, and returns it by value. An entry also lists the types of the arguments its screen
 * takes. No state is kept here, so a second call gives a separate registry. The header exposes the
 * registry alone, which spares its callers the headers of the screens.
 */
#include "app/screens/Screens.h"

#include "app/screens/arena/PvpLayer.h"
#include "app/screens/battle/AttackView.h"
#include "app/screens/battle/PvpAttackView.h"
#include "app/screens/campaign/LevelSelView.h"
#include "app/screens/campaign/SectionSelLayer.h"
#include "app/screens/cards/CardBookScene.h"
#include "app/screens/equipment/ArmSelView.h"
#include "app/screens/explore/ExploreScene.h"
#include "app/screens/forge/ForgeScene.h"
#include "app/screens/growth/CureLayer.h"
#include "app/screens/growth/StrenLayer.h"
#include "app/screens/guide/SelectBeginCardLayer.h"
#include "app/screens/guide/StoryLayer.h"
#include "app/screens/hub/ExecutionLayer.h"
#include "app/screens/hub/MainLayer.h"
#include "app/screens/hub/MainScene.h"
#include "app/screens/hub/TouchEffectLayer.h"
#include "app/screens/login/LoginScene.h"
#include "app/screens/manor/ManorScene.h"
#include "app/screens/rewards/FundLayer.h"
#include "app/screens/rewards/GiftScene.h"
#include "app/screens/rewards/SevenDayActivityLayer.h"
#include "app/screens/rewards/SignInLayer.h"
#include "app/screens/rewards/TaskLayer.h"
#include "app/screens/shop/ActivityScene.h"
#include "app/screens/shop/CardScoreLayer.h"
#include "app/screens/shop/MallLayer.h"
#include "app/screens/shop/MonthCardLayer.h"
#include "app/screens/shop/RecruitCardScene.h"
#include "app/screens/team/TeamLayer.h"

namespace game {

ScreenRegistry makeScreenRegistry() {
    ScreenRegistry screens;
    // The names are plain text, not derived from the classes. Renaming a class therefore leaves
    // its name for navigation as it was, and the compiler does not notice a misspelt one.
    screens.add<LoginScene>("LoginScene");
    screens.add<SelectBeginCardLayer>("SelectBeginCardLayer");
    screens.add<StoryLayer, int>("StoryLayer");
    screens.add<MainScene>("MainScene");
    screens.add<MainLayer>("MainLayer");
    screens.add<CardBookScene>("CardBookScene");
    screens.add<TeamLayer>("TeamLayer");
    screens.add<StrenLayer>("StrenLayer");
    screens.add<CureLayer>("CureLayer");
    screens.add<ArmSelView, ArmSelView::CallBack>("ArmSelView");
    // The two battles are registered through functions instead of a class. Both take two optional
    // numbers, so an absent number can be told from zero.
    screens.addFactory<std::optional<int>, std::optional<int>>("NormalBattle", createNormalBattle);
    screens.addFactory<std::optional<int>, std::optional<int>>("EliteBattle", createEliteBattle);
    // Arguments go by position, and the three ints look alike to the compiler: swapping two of
    // them still compiles.
    screens.add<LevelSelView, int, int, int, bool>("LevelSelView");
    screens.add<ExecutionLayer>("ExecutionLayer");
    screens.add<TouchEffectLayer>("TouchEffectLayer");
    screens.add<RecruitCardScene>("RecruitCardScene");
    screens.add<MallLayer>("MallLayer");
    screens.add<MonthCardLayer>("MonthCardLayer");
    screens.add<CardScoreLayer>("CardScoreLayer");
    screens.add<GiftScene, GiftTab>("GiftScene");
    screens.add<TaskLayer>("TaskLayer");
    screens.add<SignInLayer>("SignInLayer");
    screens.add<SevenDayActivityLayer>("SevenDayActivityLayer");
    screens.add<FundLayer>("FundLayer");
    screens.add<ActivityScene>("ActivityScene");
    screens.add<ManorScene>("ManorScene");
    // The same care is needed with these four ints. PvpAttackView below is a separate entry with a
    // single int, so the two names are not interchangeable.
    screens.add<AttackView, int, int, int, int, bool>("AttackView");
    screens.add<PvpLayer>("PvpLayer");
    screens.add<PvpAttackView, int>("PvpAttackView");
    screens.add<ExploreScene>("ExploreScene");
    screens.add<ForgeScene>("ForgeScene");
    return screens;
}

}  // namespace game
