/*
 * Runs particle systems from small JSON descriptions on the test's clock, and checks how many
 * particles live, where they are drawn and what a bad description reports.
 */
#include "engine/scene/ParticleSystem.h"

#include "support/stage/WidgetTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public WidgetTest {
protected:
    // `keys` is spliced in after a comma, so it must hold at least one key-value pair, without
    // outer braces.
    ParticleSystem& addSystem(const std::string& keys) {
        writeFile("test.particle.json", R"({"image": "tile.png", )" + keys + "}");
        return scene().add<ParticleSystem>("test.particle.json");
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateForItsDurationAndThenGoes) {
    const Weak<ParticleSystem> system =
        &addSystem(R"("burst": 5, "rate": 10, "duration": 1, "life": 2)").removeOnFinish();
    // At 1.5 s all have come and none has died: 5 + 10 * 1 = 15.
    advance(1.5);
    EXPECT_NEAR(system->particleCount(), 15, 1);
    // The last particle, born at about 1 s, dies at about 3 s, before this reaches 3.2 s.
    advance(1.7);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, APrewarmedOneStartsFullAndRestsOnceStopped) {
    ParticleSystem& system = addSystem(R"("rate": 10, "life": 3, "prewarm": true)");
    advance(0.05);
    // A full system holds rate times life: 10 * 3 = 30.
    EXPECT_NEAR(system.particleCount(), 30, 2);
    system.stop();
    advance(3.1);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_EQ(director().timeToNextStep(), std::nullopt);
}

TEST_F(ParticleSystemTest, ParticlesFlyTheirWayAndStayBehindWhenItMoves) {
    Node& system = addSystem(R"("burst": 1, "life": 9, "angle": 90, "speed": 100, "color": "#00ff00")");
    system.setPosition({100, 100});
    advance(1);
    system.setPosition({500, 500});
    advance(1);
    // Two seconds at 100 points each carry it from x 100 to 300, whatever the system's move.
    EXPECT_EQ(colorAt({300, 100}), Color::hex(0x00ff00));
}

TEST_F(ParticleSystemTest, AMalformedFileIsReportedAndEmitsNothing) {
    const ParticleSystem& system = addSystem(R"("burst": 5, "life": 0)");
    advance(0.1);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_THAT(log.takeFaults(), testing::ElementsAre(testing::HasSubstr("test.particle.json")));
}

}  // namespace
}  // namespace engine
