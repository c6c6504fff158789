/*
 * Builds picture paths from the numbers in the tables and checks that each file exists in the
 * package. The portrait and background helpers both end in expectPicture(), which puts the path
 * into the failure, so the row need not be traced.
 */
#include <fmt/format.h>

#include "content/ContentTest.h"
#include "db/BattleTables.h"
#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/EquipmentTables.h"
#include "db/ExploreTables.h"
#include "db/GrowthTables.h"
#include "db/StoryTables.h"

namespace {

class PicturesTest : public ContentTest {
protected:
    static void expectPicture(std::string_view prefix, int number) {
        // The number is joined straight to the prefix, so a folder must end in a slash:
        // "photo/moneyIcon/money" and 13 give photo/moneyIcon/money13.png.
        const std::string path = fmt::format("{}{}.png", prefix, number);
        EXPECT_TRUE(engine::files().exists(path)) << path;
    }

    static void expectPortraits(int icon) {
        // One icon number stands for four files, one in each size folder.
        for (const char* size : {"icon", "imgs", "smallicon", "pkicon"}) {
            expectPicture(fmt::format("photo/{}/normal/", size), icon);
        }
    }

    static void expectDayAndNight(int number) {
        // A background number needs a file in both folders; either one alone fails.
        expectPicture("bg/baitian/", number);
        expectPicture("bg/heiye/", number);
    }
};

TEST_F(PicturesTest, EveryCardHasPortraitsAndNamePlates) {
    for (const auto& card : db::cardDef) {
        expectPortraits(card.icon);
        for (const char* folder : {"photo/cardName/", "photo/newAssets/cardname/", "Json/cardTemplate/cardName/"}) {
            expectPicture(folder, card.id);
            // A card needs a plate under its own id and under that of its group, in all three
            // folders.
            expectPicture(folder, card.groupid);
        }
    }
}

TEST_F(PicturesTest, EveryMonsterHasPortraitsAndANamePlate) {
    for (const auto& monster : db::monDef) {
        expectPortraits(monster.icon);
        // Monsters need the plate in only one of the three folders that cards use.
        expectPicture("Json/cardTemplate/cardName/", monster.id);
    }
    // These bosses name their portrait by a number of their own, so the walk over the monsters
    // does not cover them.
    for (const auto& level : db::exploreDef) expectPortraits(level.bossImg);
}

TEST_F(PicturesTest, EveryItemArmAndStuntHasAnIcon) {
    for (const auto& money : db::moneyDesc) {
        if (money.name == "無") continue;  // an unused id
        expectPicture("photo/moneyIcon/money", money.id);
        expectPicture("photo/moneyIcon2/money", money.id);
    }
    for (const auto& arm : db::armDef) expectPicture("photo/itemIcon/", arm.icon);
    for (const auto& stunt : db::stuntDef) expectPicture("photo/abilityIcon/ability_", stunt.id);
}

TEST_F(PicturesTest, EveryPlaceHasItsBackgrounds) {
    for (const auto& node : db::tollgateDef) expectDayAndNight(node.levelbgid);
    for (const auto& level : db::exploreDef) expectDayAndNight(level.bg);
    for (const auto& line : db::storyDef) {
        // Story lines count backgrounds from 1 and keep 0 for none, so a bg of 5 means
        // bg/heiye/4.png. Only this one folder is needed.
        if (line.bg != 0) expectPicture("bg/heiye/", line.bg - 1);
    }
}

TEST_F(PicturesTest, TheFallbacksExist) {
    // Fixed numbers, checked whether or not a table row names them.
    expectPicture("photo/itemIcon/", 1);
    expectPicture("photo/moneyIcon/money", 13);
    expectDayAndNight(0);
}

}  // namespace
