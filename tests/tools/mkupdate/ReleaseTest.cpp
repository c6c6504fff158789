/*
 * Builds a small release in a temporary folder and reads it back with the launcher's own list,
 * checksum and zip code, which holds writer and reader to one format. The constructor lays out the
 * package, makeRelease() turns it into a site, and the tests inspect the list and the archives
 * there. Its result tells whether a release was made: a repeat with unchanged content gives false.
 */
#include "mkupdate/Release.h"

#include <gmock/gmock.h>

#include "support/core/TempFolder.h"
#include "update/launcher/CheckCode.h"
#include "update/launcher/ZipReader.h"

namespace mkupdate {
namespace {

using namespace launcher;
using namespace testing;

class Release : public Test {
protected:
    // Each file contains its own name, so sizes can be counted by hand: "packs/a.zip" has 11
    // bytes.
    Release() {
        for (const char* name : {"res/bg/updateBg.png", "res/bg/updateBg@2x.png", "res/bg/day/1.png",
                                 "res/bg/day/1@2x.png", "res/db/a.csv", "res/Json/a.json", "packs/a.zip"}) {
            folder.write(std::string("package/") + name, name);
        }
    }

    FileList servedList() const { return doFile(options.site / "flist.txt").value(); }
    std::vector<std::string> namesIn(const char* archive) const {
        const ZipReader reader(options.site / "lib/64b" / archive);
        std::vector<std::string> names;
        for (const auto& entry : reader.entries()) names.push_back(entry.name);
        return names;
    }

    // Declared before the options, whose paths are built from it.
    engine::TempFolder folder;
    ReleaseOptions options{folder.path() / "package", folder.path() / "site", "64b", 7};
};

TEST_F(Release, TheSiteServesEveryListedFileAndBothArchives) {
    ASSERT_TRUE(makeRelease(options));
    const FileList list = servedList();
    EXPECT_EQ(list, doFile(options.package / "flist.txt"));
    EXPECT_EQ(list.appVersion, 7);
    // The order is checked too: each parent comes before its subfolders.
    EXPECT_THAT(list.dirPaths, ElementsAre("lib", "lib/64b", "packs", "res", "res/bg", "res/bg/day"));
    // The pack and the day pictures are listed singly, while the table and the Json file appear
    // only through game.zip. launcher.zip is served but not listed.
    EXPECT_THAT(
        list.fileInfoList,
        ElementsAre(FieldsAre("packs/a.zip", _, 11, true), FieldsAre("res/bg/day/1.png", _, 16, false),
                    FieldsAre("res/bg/day/1@2x.png", _, 19, false), FieldsAre("lib/64b/game.zip", _, _, false)));
    for (const FileInfo& file : list.fileInfoList) EXPECT_EQ(fileMd5(options.site / file.name), file.code.value());
    // A launcher's picture travels with its sharp file, or a new one would be shown only on small windows.
    EXPECT_THAT(namesIn("launcher.zip"), ElementsAre("res/bg/updateBg.png", "res/bg/updateBg@2x.png"));
    // Names are ordered by byte value, which puts the capital J before the small d.
    EXPECT_THAT(namesIn("game.zip"), ElementsAre("res/Json/a.json", "res/db/a.csv"));
}

TEST_F(Release, TheVersionFollowsTheContentAlone) {
    makeRelease(options);
    const auto first = servedList().version;
    EXPECT_FALSE(makeRelease(options));

    // With the site gone, the release has to be made anew. The same version must come out, so
    // neither the time nor a counter may enter it.
    std::filesystem::remove_all(options.site);
    EXPECT_TRUE(makeRelease(options));
    EXPECT_EQ(servedList().version, first);

    // This file travels inside game.zip, so a change within the archive must change the version as
    // well.
    folder.write("package/res/db/a.csv", "changed");
    EXPECT_TRUE(makeRelease(options));
    EXPECT_NE(servedList().version, first);
}

}  // namespace
}  // namespace mkupdate
