/*
 * Checks the forge: choosing arms to fuse, forgetting old results when a new operation starts,
 * telling when the bag is full, and sorting out the recipes the server sends. The arms come from
 * the bag that ARM_INFO_CHG fills, and the results arrive in FORGE_RES, with MsgType 1 for forging
 * and 2 for fusing.
 */
#include "app/data/forge/ForgeMgr.h"

#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "proto/forge.pb.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class ForgeMgrTest : public LoggedInTest {
protected:
    ForgeMgr& forge = player().getForgeManager();
};

TEST_F(ForgeMgrTest, TheArmsChosenAreSentEvenAfterTheBagHasChanged) {
    push(MSG_TYPE::ARM_INFO_CHG, "Op: 2 Arm { ArmID: 100110 WID: 71 }");
    push(MSG_TYPE::ARM_INFO_CHG, "Op: 2 Arm { ArmID: 100310 WID: 72 }");
    // Arm 72 is second in the bag. After 71 is removed and 73 added, 73 is second, so a choice
    // kept as an index would send the wrong arm.
    forge.addFuseArm(forge.getAllArms().back());
    push(MSG_TYPE::ARM_INFO_CHG, "Op: 1 Arm { ArmID: 100110 WID: 71 }");
    push(MSG_TYPE::ARM_INFO_CHG, "Op: 2 Arm { ArmID: 101111 WID: 73 }");
    forge.onFuseReq();
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("Arms { ArmID: 100310 WID: 72 Star: 2 }")));
}

TEST_F(ForgeMgrTest, ALateSuccessDoesNotCountForTheNextOperation) {
    push(MSG_TYPE::FORGE_RES, "MsgType: 1 Succ: 0 ArmID: 100110 ArmWID: 5");
    push(MSG_TYPE::FORGE_RES, "MsgType: 2 Succ: 0");
    // Both results must be there first, or the last two checks would pass without showing that
    // anything was cleared.
    ASSERT_TRUE(forge.forgedArm() && forge.fuseResult());
    forge.onForgeReq();
    forge.onFuseReq();
    push(MSG_TYPE::FORGE_RES, "MsgType: 2 Succ: 1");
    EXPECT_FALSE(forge.forgedArm());
    EXPECT_FALSE(forge.fuseResult());
}

TEST_F(ForgeMgrTest, AnOverfullBagIsFull) {
    push(MSG_TYPE::ARM_INFO_CHG, "Op: 2 Arm { ArmID: 100110 WID: 71 }");
    // One arm in a bag of no slots: comparing for equality would miss this, so being over the
    // limit has to count as full.
    player().getArmManager().setMaxSlot(0);
    EXPECT_TRUE(forge.isBagFull());
}

TEST_F(ForgeMgrTest, RecipesAreGroupedNewestFirstAndUnusableOnesDropped) {
    const std::string wood = " Moneys { Type: 11 Num: 1 }";
    std::string records;
    // Only the first two records are usable. The others fail on an unknown ArmID, on having no
    // material, on a material of type 18, and on eight materials. All elements have to be of one
    // type here, hence the explicit std::string.
    for (const std::string& record :
         {"ArmID: 100110 Time: 100" + wood, "ArmID: 100110 Time: 200" + wood, "ArmID: 1" + wood,
          std::string("ArmID: 100110"), "ArmID: 100110 Moneys { Type: 18 Num: 1 }" + wood,
          "ArmID: 100110" + wood + wood + wood + wood + wood + wood + wood + wood}) {
        records += "Record { Star: 2 " + record + " } ";
    }
    push(MSG_TYPE::ARM_SEARCH_RES, "MsgType: 3 Record { " + records + "}");
    EXPECT_THAT(forge.getFormula(2), ElementsAre(Field(&ForgeRecipe::time, 200), Field(&ForgeRecipe::time, 100)));
}

}  // namespace
}  // namespace game
