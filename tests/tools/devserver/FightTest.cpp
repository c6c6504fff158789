/*
 * Runs seeded fights and checks that the reported actions alone are enough to rebuild the result.
 * The first test replays the actions of melee and chase on its own armies and compares hp and
 * grade with the fight's; the second counts victories between teams of unequal level. The fixed
 * seed makes a failure repeatable.
 */
#include "devserver/features/battle/Fight.h"

#include <set>

#include "devserver/CardRules.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

Army teamAt(int level) {
    std::vector<cs::CardRecord> cards;
    for (const int cardId : {492, 301, 303, 318, 203, 324}) cards.push_back(makeCard(cardId, level, 0));
    return armyOf(cards);
}

using DevserverFight = ServerTest;

TEST_F(DevserverFight, ActionsAddUpAndEveryHitAndGradeOccurs) {
    engine::Random random(7);
    std::set<int> hits, grades, phases;
    for (int n = 0; n < 600; ++n) {
        // The second side's level runs from 1 to 100 against a fixed 30, so lopsided fights in
        // both directions bring out the rarer grades.
        std::array sides{teamAt(30), teamAt(1 + n % 100)};
        // Every third fight cuts one side to a single fighter, and the sides alternate: n = 0 cuts
        // side 0, n = 3 cuts side 1.
        if (n % 3 == 0) sides[n % 2].resize(1);
        Fight fight(sides[0], sides[1], n % 4 < 2, random);
        Fight::Actions actions;
        fight.melee(actions);
        fight.chase(actions);

        for (const cs::Hurt& action : actions) {
            // Whoever acts must be alive at this point of the replay, so the hits have to be
            // applied in the order reported.
            ASSERT_TRUE(sides.at(action.attkside()).at(action.attkidx()).alive());
            ASSERT_GT(action.list_size(), 0);
            phases.insert(action.phase());
            for (const cs::HurtTarget& entry : action.list()) {
                Fighter& target = sides.at(entry.side()).at(entry.idx());
                ASSERT_TRUE(target.alive());
                ASSERT_EQ(entry.side() == action.attkside(), entry.attktype() == cs::HurtTarget::BUFF);
                // A hit may exceed the hp left, so the replay stops at 0 to match the fight's own
                // count below.
                target.hp = std::max(0, target.hp - entry.hp());
                hits.insert(entry.attktype());
            }
        }
        for (size_t slot = 0; slot < sides[0].size(); ++slot) ASSERT_EQ(sides[0][slot].hp, fight.attackers()[slot].hp);
        ASSERT_EQ(fight.grade() <= kVictory, std::ranges::none_of(sides[1], &Fighter::alive));
        grades.insert(fight.grade());
    }
    // A std::set iterates in ascending order, so ElementsAre demands exactly these values, none
    // missing and none extra.
    EXPECT_THAT(hits, testing::ElementsAre(1, 2, 3, 4, 99));
    EXPECT_THAT(phases, testing::ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(grades, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(DevserverFight, TheStrongerTeamWins) {
    engine::Random random(7);
    const auto winsOfHundred = [&](int level, int otherLevel) {
        int wins = 0;
        for (int n = 0; n < 100; ++n) {
            Fight fight(teamAt(level), teamAt(otherLevel), n % 2 == 0, random);
            Fight::Actions actions;
            fight.melee(actions);
            wins += isVictory(fight.grade());
        }
        return wins;
    };
    EXPECT_GT(winsOfHundred(45, 30), 90);
    EXPECT_LT(winsOfHundred(30, 45), 10);
}

}  // namespace
}  // namespace devserver
