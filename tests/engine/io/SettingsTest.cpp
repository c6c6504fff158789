#include "engine/io/Settings.h"

#include "support/core/LogCatcher.h"
#include "support/core/TempFolder.h"

namespace engine {
namespace {

class SettingsStore : public testing::Test {
protected:
    LogCatcher log;
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings.json";
};

TEST_F(SettingsStore, EveryChangeIsOnDiskAtOnce) {
    Settings first(file);
    first.setString("world", "桃園\n\"一\"");
    first.setString("broken", "\xff");
    first.setInteger("uin", int64_t{1} << 40);
    first.setBool("music", false);

    const Settings second(file);
    EXPECT_EQ(second.getString("world"), "桃園\n\"一\"");
    EXPECT_EQ(second.getInteger("uin"), int64_t{1} << 40);
    EXPECT_FALSE(second.getBool("music", true));
    EXPECT_TRUE(second.getBool("absent", true));
    EXPECT_EQ(second.getInteger("world", 7), 7);
}

TEST_F(SettingsStore, ADamagedFileIsKeptAsideAndTheStoreWorksAgain) {
    for (const char* damaged : {R"({"a": "1", "b)", "", "[]", R"({"a": 1})"}) {
        folder.write("settings.json", damaged);
        Settings store(file);
        EXPECT_EQ(store.getString("a", "default"), "default");
        store.setInteger("a", 2);
        EXPECT_EQ(Settings(file).getInteger("a"), 2);
        EXPECT_EQ(readWholeFile(folder.path() / "settings.json.damaged"), damaged);
    }
}

}  // namespace
}  // namespace engine
