/*
 * Tests how a table reads its CSV file, by writing db/gifts.csv into a temporary folder and asking
 * a Table<Gift> for rows. Rows are loaded at the first access and kept until unloadAll, so a test
 * has to write its file before it touches the table. Missing files and rows arrive in misses
 * through the redirected log, while a malformed file throws a TableError.
 */
#include "db/Table.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "db/TableReader.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace db {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each member's initializer names the column it is read from; triples<1> takes kind1, item1 and
// num1 as one reward.
struct Gift : Row {
    int id = number("id");
    std::string name = text("name");
    Rewards<1> rewards = triples<1>("kind", "item", "num");
    std::vector<int> days = list("days");
};

const std::string kHeader = "id,name,kind1,item1,num1,days\n";

class TableTest : public testing::Test {
protected:
    ~TableTest() override { std::filesystem::remove_all(folder); }

    static std::filesystem::path makeFolder() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        auto path = std::filesystem::path(testing::TempDir()) / ("tables-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "db");
        return path;
    }

    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // table reads it.
    void write(const std::string& csv) { std::ofstream(folder / "db/gifts.csv") << csv; }

    // The order of the members matters: files is built from folder, and misses must exist before
    // log, whose callback fills it, and outlive it.
    std::filesystem::path folder = makeFolder();
    engine::Files files{folder, folder / "writable"};
    std::vector<std::string> misses;
    engine::Subscription log = engine::redirectLog([this](engine::LogKind kind, std::string_view text) {
        if (kind == engine::LogKind::Missing) misses.emplace_back(text);
    });
    Table<Gift> gifts{"gifts"};
};

TEST_F(TableTest, ReadsTypedRowsByColumnNameAndWalksThemInKeyOrder) {
    // The file has a byte order mark, columns in another order than Gift's, CRLF line ends, a
    // quoted comma, doubled quotes and no final line break. Row 10 has kind 3, item 11 and num 5,
    // which gives the reward MONEY, 11, 5.
    write(
        "\xEF\xBB\xBFid,days,num1,item1,kind1,name\r\n10,1 -2,5,11,3,\"木材, "
        "\"\"上等\"\"\"\r\n0,,0,0,0,\r\n2,,1,103,1,60");
    std::vector<int> keys;
    for (const Gift& gift : gifts) keys.push_back(gift.key());
    // An assertion that stops the test, because the lines below dereference the row with key 10.
    ASSERT_THAT(keys, ElementsAre(0, 2, 10));
    EXPECT_EQ(gifts.count(), 3);
    EXPECT_EQ(gifts.find(10)->name, "木材, \"上等\"");
    EXPECT_THAT(gifts.find(10)->rewards, ElementsAre(Reward{RewardKind::MONEY, 11, 5}));
    EXPECT_THAT(gifts.find(10)->days, ElementsAre(1, -2));
    EXPECT_TRUE(gifts.find(0)->rewards[0].empty());
}

TEST_F(TableTest, OnlyARequiredRowOrAnAbsentFileIsAMiss) {
    EXPECT_EQ(gifts.count(), 0);
    EXPECT_EQ(gifts.find(1), nullptr);
    // Two accesses to the absent file report it once, and the find that returned null adds no miss
    // of its own.
    EXPECT_THAT(misses, ElementsAre(HasSubstr("db/gifts.csv")));
    misses.clear();
    EXPECT_EQ(gifts.require(7), nullptr);
    EXPECT_THAT(misses, ElementsAre(HasSubstr("gifts 7")));
}

TEST_F(TableTest, LoadsOnceUntilUnloaded) {
    write(kHeader + "1,old,0,0,0,\n");
    const Gift* first = gifts.find(1);
    write(kHeader + "1,new,0,0,0,\n");
    // The same pointer shows that the rewritten file was not read; first is not used after
    // unloadAll.
    EXPECT_EQ(gifts.find(1), first);
    EXPECT_EQ(first->name, "old");
    unloadAll();
    EXPECT_EQ(gifts.find(1)->name, "new");
}

TEST_F(TableTest, AMalformedFileNamesItsFaultAndLeavesNoRows) {
    const std::string good = kHeader + "1,a,0,0,0,\n";
    // Rows count from the header, so a line added to good is row 3. A column goes by its name, or
    // by its position where it has none: the seventh field under six headings is column 7.
    const std::pair<std::string, std::string> cases[] = {
        {"", "row 1, column 1"},
        {"id,Name,kind1,item1,num1,days\n", "row 1, column name"},
        {"id,name,kind1,item1,num1,days,extra\n", "row 1, column extra"},
        {"id,name,name\n", "row 1, column name"},
        {good + "2,b,0,0\n", "row 3, column num1"},
        {good + "2,b,0,0,0,,9\n", "row 3, column 7"},
        {good + "1,b,0,0,0,\n", "row 3, column id"},
        {good + "2,b,0,,0,\n", "row 3, column item1"},
        {good + "2,b,0,0,1.5,\n", "row 3, column num1"},
        {good + "2,b,0,0,99999999999,\n", "row 3, column num1"},
        {good + "2,b,5,0,0,\n", "row 3, column kind1"},
        {good + "2,\"b,0,0,0,\n", "row 3, column name"},
        {good + "2,\xA4\x40,0,0,0,\n", "row 3, column name"},
        {good + "2,b,0,0,0,1 x\n", "row 3, column days"},
    };
    for (const auto& [csv, place] : cases) {
        write(csv);
        // Nothing is unloaded between the cases, so a failed load must leave the table ready to
        // read the next file afresh.
        EXPECT_THAT([&] { gifts.find(1); }, testing::ThrowsMessage<TableError>(HasSubstr("db/gifts.csv, " + place)))
            << csv;
    }
    write(good);
    EXPECT_EQ(gifts.end() - gifts.begin(), 1);
}

}  // namespace
}  // namespace db
