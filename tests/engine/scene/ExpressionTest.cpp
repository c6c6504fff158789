#include "engine/scene/content/Expression.h"

#include "support/stage/StageTest.h"

namespace engine {
namespace {

/// A stage of 640 points wide and that many high.
class TallnessTest : public StageTest, public testing::WithParamInterface<std::pair<float, double>> {
protected:
    TallnessTest() : StageTest({640, GetParam().first}) {}
};

// The short screen gives 0, the usual and the tall one 1, and the heights between share it.
TEST_P(TallnessTest, ATallScreenIsOneAndAShortOneZero) {
    const auto [height, tallness] = GetParam();
    ASSERT_EQ(screenSize().height, height);
    EXPECT_DOUBLE_EQ(evaluate("tallness", {}), tallness);
    EXPECT_DOUBLE_EQ(evaluate("H-130*tallness", {}), height - 130 * tallness);
}

INSTANTIATE_TEST_SUITE_P(Heights, TallnessTest,
                         testing::Values(std::pair{960.f, 0.0}, std::pair{1000.f, 0.0}, std::pair{1050.f, 0.5},
                                         std::pair{1100.f, 1.0}, std::pair{1136.f, 1.0}, std::pair{1386.f, 1.0}));

}  // namespace
}  // namespace engine
