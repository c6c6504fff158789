/*
 * Checks the picture paths that the Common lookups build from ids, types and qualities, including
 * what they return when an id has no picture. It also runs the flash sprites on a live scene and
 * tries the rule by which a file name is cut from a path.
 */
#include "app/shell/AssetPaths.h"

#include "app/shell/GameScene.h"
#include "app/shell/widgets/FlashSprite.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using SharedPictures = PlayTest;

TEST_F(SharedPictures, AnIdWithoutAPictureFallsBack) {
    play("start veteran");
    EXPECT_EQ(Common::getMoneyIconByType(3), "photo/moneyIcon/money3.png");
    EXPECT_EQ(Common::getMoneyIconByType(-1), "photo/moneyIcon/money13.png");
    EXPECT_EQ(Common::getArmIconById(-1), "photo/itemIcon/1.png");
    EXPECT_EQ(Common::getNightBgByLevelId(-1), "bg/heiye/0.png");
    EXPECT_EQ(Common::getSmallIconBorderByQuality(0), "border/s_greenkuang.png");
    EXPECT_EQ(Common::getSmallIconBorderByQuality(6), "border/s_redkuang.png");
}

TEST_F(SharedPictures, ACardNameComesInThreeSizesFromTheirOwnFolders) {
    EXPECT_EQ(Common::getCardNameIconById(11), "Json/cardTemplate/cardName/11.png");
    EXPECT_EQ(Common::getCardNameIconById(11, Common::CardNameSize::Label), "photo/cardName/11.png");
    EXPECT_EQ(Common::getCardNameIconById(11, Common::CardNameSize::Title), "photo/newAssets/cardname/11.png");
}

// No expectation follows the wait: it gives the animations time to run, so a missing frame shows
// only by failing the play.
TEST_F(SharedPictures, EveryFlashSpriteFindsAllItsFrames) {
    play("start veteran");
    runningScene().add<Diamond>();
    runningScene().add<Gold>();
    runningScene().add<Shuijing>();
    runningScene().add<Spark>();
    runningScene().add<Star>();
    play("wait 3.5");
}

// A dot in a folder's name, as in v1.2, does not count, and neither does a dot with nothing after
// it.
TEST(FileName, IsTheLastPartOfAPathWhenThatHasAnExtension) {
    EXPECT_EQ(Common::getFileName("Json/PoYiAni/PoYiAni.json"), "PoYiAni.json");
    EXPECT_EQ(Common::getFileName("Json/v1.2/readme"), std::nullopt);
    EXPECT_EQ(Common::getFileName("Json/name."), std::nullopt);
}

}  // namespace
}  // namespace game
