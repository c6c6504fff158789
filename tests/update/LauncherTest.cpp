#include "update/launcher/Launcher.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/content/Palette.h"
#include "mkupdate/ZipWriter.h"
#include "support/core/LoopbackWeb.h"
#include "support/stage/StageTest.h"

namespace launcher {
namespace {

using engine::files;
using mkupdate::zipOf;

class LauncherStart : public engine::StageTest {
protected:
    /// Gives what the game finds in a table when it is entered.
    std::string tableAfterStart(LauncherSettings settings) {
        std::vector<std::string> entries;
        const Launcher launcher(std::move(settings), [&] { entries.push_back(files().read("db/vipDef.csv").value()); });
        advance(0.2);
        for (; engine::http().pendingCount() > 0; step()) engine::http().wait(0.05);
        EXPECT_EQ(entries.size(), 1u);
        return entries.at(0);
    }

    const std::string packaged = files().read("db/vipDef.csv").value();
};

TEST_F(LauncherStart, LooseFilesWinOverUpdatedArchivesAndThoseOverThePackage) {
    writeFile("lib/64b/game.zip", zipOf({{"res/db/vipDef.csv", "archived"}}));
    writeFile("lib/64b/launcher.zip", zipOf({{"res/launcher/config.json", R"({"STR_LCHER_HAS_UPDATE": "稍候"})"}}));
    EXPECT_EQ(tableAfterStart({.server = engine::kClosedUrl, .GAME_BIT = "64b"}), "archived");
    EXPECT_EQ(scene().label("Status").text(), "稍候");
    EXPECT_EQ(tableAfterStart({.GAME_BIT = "64b", .DEBUG_UPDATE = true, .needUpdate = false}), packaged);

    writeFile("res/db/vipDef.csv", "loose");
    EXPECT_EQ(tableAfterStart({.GAME_BIT = "64b", .needUpdate = false}), "loose");
}

TEST_F(LauncherStart, ArchivesThatCannotBeMountedGiveWayToThePackagedOnes) {
    writeFile("lib/32b/game.zip", "junk");
    writeFile("lib/32b/launcher.zip", "junk");
    EXPECT_EQ(tableAfterStart({.server = engine::kClosedUrl}), packaged);
    EXPECT_EQ(scene().label("Status").text(), "正在檢測更新 請耐心等待...");
    EXPECT_THAT(log.lines(), testing::Not(testing::Contains(testing::HasSubstr("cannot mount"))));
}

TEST_F(LauncherStart, EveryEntryOfALargeArchiveReadsBackWhole) {
    // Its index is larger than a read of the archive's file, and some entries are too.
    std::vector<mkupdate::ZipEntry> entries;
    uint32_t noise = 1;
    for (const size_t size : {size_t{0}, size_t{1}, size_t{20'000}, size_t{70'000}}) {
        std::string content;
        for (size_t i = 0; i < size; ++i) content += static_cast<char>((noise = noise * 1103515245 + 12345) >> 24);
        entries.push_back({.name = fmt::format("res/sized/{}.bin", size), .content = content});
    }
    for (int count = 0; count < 2000; ++count) {
        entries.push_back(
            {.name = fmt::format("res/many/{}.txt", count), .content = std::string(count % 7, 'a') + "."});
    }
    writeFile("lib/32b/big.zip", zipOf(entries));
    ASSERT_TRUE(files().mountArchive(files().updateFolder() / "lib/32b/big.zip"));
    for (const auto& entry : entries) EXPECT_EQ(files().read(entry.name), entry.content) << entry.name;
    files().unmountArchives();
}

/// A start with nothing searched but what the launcher searches itself.
class LauncherOwnSearch : public engine::StageTest {
protected:
    LauncherOwnSearch() : StageTest({640, 1136}, engine::ContentSearch::ByCode) {}
};

// The game paints the bands beside a screen of another shape in the palette's ink; the launcher's screen, shown
// before the game's content is read, has them so from its first frame, and not black. The palette is found where the
// launcher itself looks for the baked content.
TEST_F(LauncherOwnSearch, ItsFirstFrameHasTheBandsOfTheGame) {
    ASSERT_FALSE(files().exists(engine::kPaletteFile)) << "nothing but the launcher searches the baked content";
    const Launcher launcher({.server = engine::kClosedUrl}, [] {});
    step();
    ASSERT_EQ(scene().name(), "LauncherScene");
    ASSERT_TRUE(files().exists(engine::kPaletteFile));
    ASSERT_NE(engine::parseColor("ink"), engine::Color::black());
    EXPECT_EQ(engine::director().bands(), engine::parseColor("ink"));
}

TEST_F(LauncherStart, AnArchiveMountedAgainKeepsOneFileOpen) {
    writeFile("lib/32b/again.zip", zipOf({{"res/again.txt", "once"}}));
    const std::filesystem::path archive = files().updateFolder() / "lib/32b/again.zip";
    // Only the archive's own descriptors count: other threads of the process may open files meanwhile.
    const auto openFiles = [&] {
        const auto target = std::filesystem::canonical(archive);
        return std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"), [&](const auto& entry) {
            std::error_code error;
            return std::filesystem::read_symlink(entry.path(), error) == target;
        });
    };
    ASSERT_TRUE(files().mountArchive(archive));
    EXPECT_EQ(openFiles(), 1);
    EXPECT_TRUE(files().mountArchive(archive));
    EXPECT_EQ(openFiles(), 1);
    EXPECT_EQ(files().read("res/again.txt"), "once");
    files().purgeCachedEntries();
    EXPECT_EQ(openFiles(), 1);
    files().unmountArchives();
    EXPECT_EQ(openFiles(), 0);
}

}  // namespace
}  // namespace launcher
