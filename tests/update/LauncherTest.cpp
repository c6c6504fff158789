#include "update/launcher/Launcher.h"

#include "engine/scene/Label.h"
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

}  // namespace
}  // namespace launcher
