/*
 * Opens the game's package for each content test and turns reported problems into test failures,
 * which is why the checks can simply call require(). It also holds the helpers that the suites
 * share and a test that every table loads.
 */
#include "content/ContentTest.h"

#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/EquipmentTables.h"

ContentTest::ContentTest()
    : files_(engine::defaultPackageFolder(), std::filesystem::path(testing::TempDir()) / "peach-banner-content"),
      log_(engine::redirectLog([](engine::LogKind kind, std::string_view text) {
          // Plain lines pass; anything else that is logged fails the running test with its text.
          if (kind != engine::LogKind::Line) ADD_FAILURE() << text;
      })) {
    files_.addSearchPath("res/");
}

ContentTest::~ContentTest() {
    // Tables are dropped after each test, so none is carried over into the next.
    db::unloadAll();
}

void ContentTest::expectKeys(const db::TableBase& table, int first, int last) {
    EXPECT_EQ(table.count(), last - first + 1) << table.name();
    // The count alone would miss a gap made up for by a stray key; together the two checks prove
    // the range exact.
    for (int key = first; key <= last; ++key) EXPECT_TRUE(table.contains(key)) << table.name() << " lacks " << key;
}

void ContentTest::expectValid(const db::Reward& reward) {
    // An amount above zero and a reward that is not empty must go together, so an empty reward
    // with amount 0 passes.
    EXPECT_EQ(reward.num > 0, !reward.empty());
    if (reward.kind == db::RewardKind::CARD) db::cardDef.require(reward.id);
    if (reward.kind == db::RewardKind::ARM) db::armDef.require(reward.id);
    if (reward.kind == db::RewardKind::MONEY) db::moneyDesc.require(reward.id);
}

TEST_F(ContentTest, EveryTableLoads) {
    EXPECT_EQ(db::allTables().size(), 52u);
    for (const db::TableBase* table : db::allTables()) EXPECT_NO_THROW(table->count()) << table->name();
}
