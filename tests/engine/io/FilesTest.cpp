/*
 * Runs Files on a temporary package folder and data folder, where a file under the data folder's
 * "upd" takes the place of the packaged one of the same path. The tests cover search paths, the
 * cache of entries, names that must not be readable, and which instance the free function files()
 * returns. A LogCatcher shows which lookups report a fault.
 */
#include "engine/io/Files.h"

#include "support/core/LogCatcher.h"
#include "support/core/TempFolder.h"

namespace engine {
namespace {

using namespace testing;

class FilesTest : public Test {
protected:
    LogCatcher log;
    TempFolder folder;
};

TEST_F(FilesTest, TheUpdateFolderWinsOnceTheCacheIsPurged) {
    folder.write("package/res/a.txt", "packaged");
    Files files(folder.path() / "package", folder.path() / "data");
    EXPECT_FALSE(files.exists("a.txt"));
    files.addSearchPath("res/");
    EXPECT_EQ(files.read("a.txt"), "packaged");
    // Both names are looked up before the update is written, so answers kept from here would be
    // out of date without the purge below.
    EXPECT_FALSE(files.exists("b.txt"));

    folder.write("data/upd/res/a.txt", "updated");
    folder.write("data/upd/res/b.txt", "");
    files.purgeCachedEntries();
    EXPECT_EQ(files.read("a.txt"), "updated");
    // An empty file reads as an empty string, which is not the same as a miss.
    EXPECT_EQ(files.read("b.txt"), "");
    EXPECT_THAT(files.list("res"), ElementsAre("a.txt", "b.txt"));
}

TEST_F(FilesTest, NothingOutsideIsReadAndOnlyReadReportsAMiss) {
    folder.write("secret", "x");
    folder.write("package/res/a.txt", "x");
    // The link lies inside the package but leads out of it, so checking the name alone would not
    // stop it.
    std::filesystem::create_symlink(folder.path() / "secret", folder.path() / "package/link");
    const Files files(folder.path() / "package", folder.path() / "data");
    for (const char* name : {"../secret", "link", "res", ""}) EXPECT_FALSE(files.tryRead(name)) << name;
    EXPECT_THAT(log.takeFaults(), IsEmpty());
    EXPECT_FALSE(files.read("absent.png"));
    EXPECT_THAT(log.takeFaults(), ElementsAre(HasSubstr("absent.png")));
}

TEST_F(FilesTest, APathOnDiskIsTheFileThatReadingWouldGive) {
    folder.write("package/res/Font/a.ttf", "packaged");
    folder.write("data/upd/res/Font/b.ttf", "updated");
    folder.write("package/res/Font/b.ttf", "packaged");
    Files files(folder.path() / "package", folder.path() / "data");
    files.addSearchPath("res/");
    EXPECT_EQ(files.pathOnDisk("Font/a.ttf"), folder.path() / "package/res/Font/a.ttf");
    EXPECT_EQ(files.pathOnDisk("Font/b.ttf"), folder.path() / "data/upd/res/Font/b.ttf");
    for (const char* name : {"Font/c.ttf", "../secret", "Font", ""}) EXPECT_FALSE(files.pathOnDisk(name)) << name;
    EXPECT_THAT(log.takeFaults(), IsEmpty());
}

TEST_F(FilesTest, AnOuterInstanceGetsItsFilesBack) {
    folder.write("outer/a.txt", "outer");
    folder.write("inner/a.txt", "inner");
    const Files outer(folder.path() / "outer", folder.path());
    {
        // While it lives, the newer instance is the one that files() returns; the end of this
        // block destroys it and brings the outer one back.
        const Files inner(folder.path() / "inner", folder.path());
        EXPECT_EQ(files().read("a.txt"), "inner");
    }
    EXPECT_EQ(files().read("a.txt"), "outer");
}

}  // namespace
}  // namespace engine
