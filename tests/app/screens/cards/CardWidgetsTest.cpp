/*
 * Checks what card tiles and faces show for a given state of the leader's card. Widgets that a
 * script looks at go onto the running scene through show, while those queried directly are plain
 * locals.
 */
#include "CardScreenTest.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/CardFace.h"
#include "app/screens/cards/CardLayer.h"
#include "engine/base/Text.h"

namespace game {

using namespace engine;

namespace {

using CardWidgets = CardScreenTest;

// Teams 1 and 4 are tried beside their neighbours 0 and 5, each on a fresh tile so that no earlier
// mark lingers.
TEST_F(CardWidgets, OnlyTheCampaignTeamsHaveAMark) {
    for (const int team : {0, 1, 4, 5}) {
        card(kLeader)->setTeamIndex(team);
        CardLayer tile(card(kLeader));
        tile.showTeamIndexIcon();
        EXPECT_EQ(tile.find("TeamMark") != nullptr, team == 1 || team == 4) << team;
    }
}

// Two levels stand at their limits and one just below, hence two StrenMax and one StrenLv.
TEST_F(CardWidgets, AStrengthenLevelAtItsLimitShowsTheMaxPicture) {
    const db::CardDef& kind = card(kLeader)->getCardInfo();
    play(formatText("server card 1 Stren { WuliLvl: %d ZhiliLvl: %d FangyuLvl: %d }\nwait 1", kind.wuliLvLimit,
                    kind.zhiliLvLimit - 1, kind.fangyuLvLimit));
    show<CardLayer>(card(kLeader)).showStrenInfo();
    play(formatText("count StrenMax 2\ncount StrenLv 1\nsee StrenLv \"%d\"", kind.zhiliLvLimit - 1));
}

TEST_F(CardWidgets, TheCurePlateReplacesTheNamePanelAndLiftsTheTile) {
    play("server card 1 Lvl: 10 Hp: 100 MaxHp: 200\nwait 1");
    auto& tile = show<CardLayer>(card(kLeader));
    tile.setPosition({100, 400});
    tile.showCureCostInfo();
    // Lifted by 40 from 400.
    EXPECT_EQ(tile.position().y, 440);
    play("absent _infoBg\nsee CureGold \"250\"\npercent CurePlate/HpBar 50\nsee CurePlate/HpFont \"100/200\"");
}

// Counts of 0 and 6 must leave the two stars of the first call, without a second picture inside
// Star2.
TEST_F(CardWidgets, StarsNeverStackAndACountOutOfRangeChangesNothing) {
    CardFace face(card(kLeader), CardFace::Look::Attributes);
    initCardStar(face, 2, 5);
    initCardStar(face, 0, 5);
    initCardStar(face, 6, 5);
    EXPECT_EQ(face.get("Star2").children().size(), 1u);
    EXPECT_TRUE(face.get("Star2").isVisible());
    EXPECT_FALSE(face.get("Star3").isVisible());
}

// With two slots allowed, the first is empty, the second filled through index 1, and the other two
// locked.
TEST_F(CardWidgets, TheEquipmentFaceTellsEmptyFilledAndLockedSlotsApart) {
    play("server card 1 MaxArmNum: 2\nwait 1");
    card(kLeader)->equipArm(1, 101111, 77);
    show<CardFace>(card(kLeader), CardFace::Look::Equipment);
    play(R"(
        count Image_Arm 1
        picture ArmSlot2/Image_Arm 9.png
        count Lock 2
        see ArmSlot3/Lock
        see CardEquipBg/Label_RoleName "趙雲"
        absent Label_Wuli)");
}

}  // namespace
}  // namespace game
