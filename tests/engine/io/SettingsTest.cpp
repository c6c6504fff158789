/*
 * Checks the settings store against real files in a temporary folder. What one object writes is
 * read back through another opened on the same path, so only what reached the disk counts.
 * Failures are provoked through the file system itself: damaged contents, a folder in the way of
 * the draft, a file size limit. Their effects are looked for in the failure callback, the log and
 * the files left behind.
 */
#include "engine/io/Settings.h"

#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include "support/core/LogCatcher.h"
#include "support/core/TempFolder.h"

namespace engine {
namespace {

class SettingsStore : public testing::Test {
protected:
    LogCatcher log;
    TempFolder folder;
    // Built from folder, so it has to stay declared after it.
    const std::filesystem::path file = folder.path() / "settings.json";
};

TEST_F(SettingsStore, EveryChangeIsOnDiskAtOnce) {
    Settings first(file);
    first.setString("world", "桃園\n\"一\"");
    // A lone 0xff byte is not valid UTF-8. The checks below show that it does not spoil the other
    // keys in the file.
    first.setString("broken", "\xff");
    first.setInteger("uin", int64_t{1} << 40);
    first.setBool("music", false);

    const Settings second(file);
    EXPECT_EQ(second.getString("world"), "桃園\n\"一\"");
    EXPECT_EQ(second.getInteger("uin"), int64_t{1} << 40);
    EXPECT_FALSE(second.getBool("music", true));
    EXPECT_TRUE(second.getBool("absent", true));
    // A value of another kind counts as absent: "world" holds text, so the fallback 7 comes back.
    EXPECT_EQ(second.getInteger("world", 7), 7);
}

TEST_F(SettingsStore, ADamagedFileIsKeptAsideAndTheStoreWorksAgain) {
    // JSON cut short, an empty file, an array in place of an object, and a bare number as a value
    // all count as damage.
    for (const char* damaged : {R"({"a": "1", "b)", "", "[]", R"({"a": 1})"}) {
        folder.write("settings.json", damaged);
        Settings store(file);
        EXPECT_EQ(store.getString("a", "default"), "default");
        store.setInteger("a", 2);
        EXPECT_EQ(Settings(file).getInteger("a"), 2);
        // The name is the same in each round, so a later damaged file has to replace the copy kept
        // before.
        EXPECT_EQ(readWholeFile(folder.path() / "settings.json.damaged"), damaged);
    }
}

TEST_F(SettingsStore, AChangeThatCannotBeSavedIsToldOnceUntilOneCanBe) {
    Settings store(file);
    std::vector<SaveFailure> failures;
    const Subscription listening = store.onSaveFailure([&](SaveFailure failure) { failures.push_back(failure); });
    store.setString("a", "1");
    // A folder where the draft must go stands in for a disk that takes nothing.
    folder.write("settings.json.tmp/in the way", "");
    store.setString("a", "2");
    store.setString("b", "3");
    EXPECT_THAT(failures, testing::ElementsAre(SaveFailure::NotWritable));
    // The cause is the failed open's, not that of clearing the draft after it.
    EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr(std::strerror(EISDIR))));
    EXPECT_EQ(store.getString("b"), "3");
    // The failed saves have left the last good file as it was.
    EXPECT_EQ(Settings(file).getString("a"), "1");

    std::filesystem::remove_all(folder.path() / "settings.json.tmp");
    store.setString("c", "4");
    // "b" was set while nothing could be saved. The save of "c" brings it to disk, since it writes
    // the pending changes too.
    EXPECT_EQ(Settings(file).getString("b"), "3");
    folder.write("settings.json.tmp/in the way", "");
    store.setString("c", "5");
    // The save that worked in between lets the next failure be told again, hence two.
    EXPECT_THAT(failures, testing::SizeIs(2));
    EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("cannot save the settings")));
}

TEST_F(SettingsStore, AFullDiskIsToldAsSuch) {
    Settings store(file);
    std::vector<SaveFailure> failures;
    const Subscription listening = store.onSaveFailure([&](SaveFailure failure) { failures.push_back(failure); });
    // A file size limit makes writes fail as a full disk does, when its signal is ignored.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{64, usual.rlim_max};
    // By default this signal ends the process. Ignored, it leaves the write to fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    store.setString("a", std::string(4096, 'x'));
    // The limit holds for the whole process, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(failures, testing::ElementsAre(SaveFailure::NoSpace));
    EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("the disk is full")));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json.tmp"));
}

}  // namespace
}  // namespace engine
