/*
 * Checks armatures built from small JSON descriptions: bones that carry child bones, movements
 * that play once or loop, and bones and movements multiplied by a repeat pattern. The fixture
 * loads one description and counts completions. The tests play movements, let time pass and
 * compare bone positions with values worked out from the JSON.
 */
#include "engine/scene/Armature.h"

#include "engine/scene/Sprite.h"
#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ArmatureTest : public WidgetTest {
protected:
    // The scale of 0.5 shows in world positions, not in a bone's own: the hand, 20 + 0 and 0 + 100
    // in the file, stands at (10, 50). The last movement is defined once for both "burst" and
    // "blast", with bones spark1 to spark4.
    Armature& addArmature() {
        writeFile("fx/puff.anim.json", R"json({
            "scale": 0.5,
            "bones": [{"name": "arm", "at": [20, 0], "children": [{"name": "hand", "image": "tile.png", "at": [0, 100]}]}],
            "movements": {
                "swing": {"motions": {"arm": {"rotation": [0, 90], "time": 1}}},
                "idle": {"loop": true, "motions": {"arm": {"offset": [[0, 0], [100, 0]], "time": 1}}},
                "{value}": {"repeat": ["burst", "blast"], "bones": [
                    {"name": "spark{n}", "image": "tile.png", "repeat": 4, "delay": "i*0.5", "time": 0.5,
                     "offset": [[0, 0], ["sin(i*90)*80", "cos(i*90)*80"]]}]}}})json");
        loadArmatureFile("fx/puff.anim.json");
        return scene().add<Armature>("puff").onComplete([this] { ++completions; });
    }

    int completions = 0;
    Armature& armature = addArmature();
};

TEST_F(ArmatureTest, ShowsNothingUntilPlayedThenMovesChildBonesAndCompletesOnce) {
    advance(0.5);
    EXPECT_FALSE(armature.get("hand").isShowing());
    armature.play("swing");
    // The first pose is there as soon as play() returns, before any frame.
    EXPECT_TRUE(armature.get("hand").isShowing());
    EXPECT_EQ(armature.get("hand").worldPosition(), Vec2(10, 50));
    advance(0.9);
    EXPECT_EQ(completions, 0);
    advance(2);
    EXPECT_EQ(completions, 1);
    // Turned clockwise by 90 degrees, the hand lies 100 to the right of the arm: (20 + 100) * 0.5
    // = 60.
    EXPECT_NEAR(armature.get("hand").worldPosition().x, 60, 0.01);
}

TEST_F(ArmatureTest, ALoopStartsAtItsFrameFromTheRestPoseAndNeverCompletes) {
    armature.play("swing", 30).play("idle", 15);
    EXPECT_EQ(armature.get("arm").rotation(), 0);
    // Frame 15 is a quarter of a second in: 20 at rest plus 25 of the 100. The turn left by
    // "swing" is gone.
    EXPECT_EQ(armature.get("arm").position().x, 45);
    advance(2.5);
    // 0.25 + 2.5 s is 0.75 s into the third round, so 20 + 75.
    EXPECT_NEAR(armature.get("arm").position().x, 95, 0.1);
    EXPECT_EQ(completions, 0);
}

TEST_F(ArmatureTest, RepeatedBonesWaitForTheirDelayAndBelongToTheirMovement) {
    armature.play("blast");
    advance(1.1);
    // The formula's i starts at 0 while names start at 1. So spark2 has i = 1: it waits 0.5 s,
    // moves for 0.5 s and ends at sin(90) * 80. The delay of spark3 is 1 s, that of spark4 1.5 s.
    EXPECT_NEAR(armature.get("spark2").position().x, 80, 0.01);
    EXPECT_TRUE(armature.get("spark3").isShowing());
    EXPECT_FALSE(armature.get("spark4").isShowing());
    armature.play("idle");
    EXPECT_FALSE(armature.get("spark2").isShowing());
}

TEST_F(ArmatureTest, AnyNodeCanBeABonesDisplay) {
    Node& card = armature.setBoneDisplay("hand", std::make_unique<Node>());
    armature.play("swing", 60);
    EXPECT_NEAR(card.worldPosition().x, 60, 0.01);
    // The given node takes the place of the bone's picture instead of joining it.
    EXPECT_EQ(armature.get("hand").children().size(), 1);
}

TEST_F(ArmatureTest, APurgeHarmsNeitherALiveOneNorTheNext) {
    purgeCaches();
    const Weak<Armature> live = &armature.play("burst").removeOnComplete();
    EXPECT_TRUE(scene().add<Armature>("puff").hasMovement("swing"));
    // The last spark starts at 1.5 s and takes 0.5 s, so the movement is over at 2 s.
    advance(2.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(live);
}

TEST_F(ArmatureTest, FaultsAreReportedAndNothingWaitsForEver) {
    writeFile("bad.anim.json", R"({"movements": {"hit": {"bones": [{"name": "flash", "fad": [1, 0]}]}}})");
    loadArmatureFile("bad.anim.json");
    scene().add<Armature>("bad").onComplete([this] { ++completions; }).play("hit");
    advance(0.1);
    // Completion is told even when there is nothing to play, so whoever waits for it goes on.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(log.takeFaults(), ElementsAre(AllOf(HasSubstr("bad.anim.json"), HasSubstr("flash"), HasSubstr("fad")),
                                              HasSubstr("armature"), HasSubstr("movement")));
}

}  // namespace
}  // namespace engine
