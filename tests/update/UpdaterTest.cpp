/*
 * Covers the ordinary course of an update: what is fetched, reused, unpacked, deleted or refused,
 * and when the launcher restarts. Each test publishes a list, calls update() and compares the
 * files left, the names requested, the labels or the simulated seconds. Several call update()
 * repeatedly on one folder, because the list and drafts left by one start decide what the next one
 * does.
 */
#include "update/UpdateTest.h"

namespace launcher {
namespace {

using namespace testing;
using enum UpdateRetType;
using mkupdate::zipOf;

using Update = UpdateTest;

TEST_F(Update, TheSameVersionFetchesNothingAndLeavesNothing) {
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_THAT(takeFileRequests(), IsEmpty());
    // Not even the list is saved, so the packaged one stays in use.
    EXPECT_THAT(treeOf(upd()), IsEmpty());
    EXPECT_THAT(labels, IsEmpty());
}

TEST_F(Update, FetchesWhatIsNewOrChangedAndDeletesWhatIsDropped) {
    // Unescaped, the # or ? in the last name would end the path of the request early, and the
    // server would be asked for another file.
    Tree files{{"res/same.txt", "same"}, {"res/changed.txt", "new"}, {"res/新 年/a+b#1?.txt", "1"}};
    publish(files);
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_THAT(takeFileRequests(), ElementsAre("res/changed.txt", "res/新 年/a+b#1?.txt"));
    EXPECT_EQ(updated(), (Tree{{"res/changed.txt", "new"}, {"res/新 年/a+b#1?.txt", "1"}}));
    // The two files hold 3 + 1 bytes, so the first one done makes 3 / 4, or 75%. The unchanged
    // file adds nothing to the total.
    EXPECT_THAT(labels, ElementsAre("0%", "75%", "75%", "100%", "100%"));

    files.erase("res/新 年/a+b#1?.txt");
    publish(files);
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_THAT(takeFileRequests(), IsEmpty());
    EXPECT_EQ(updated(), (Tree{{"res/changed.txt", "new"}}));
    EXPECT_EQ(doFile(upd() / fListName), listOf(files));
}

TEST_F(Update, ArchivesAreUnpackedThreeSecondsApartAndThenDeleted) {
    publish({{"a.zip", zipOf({{"res/deep/er/a.txt", "a"}, {"res/both.txt", "first"}})},
             {"b.zip", zipOf({{"res/both.txt", "second"}, {"res/empty.txt", ""}})}});
    EXPECT_EQ(update(), SUCCESSED);
    // Archives are unpacked in the order of the list, so the copy of res/both.txt from b.zip
    // replaces the one from a.zip.
    EXPECT_EQ(updated(), (Tree{{"res/deep/er/a.txt", "a"}, {"res/both.txt", "second"}, {"res/empty.txt", ""}}));
    // Two archives, with a pause of three seconds after each.
    EXPECT_EQ(secondsWaited, 6);
}

TEST_F(Update, AFailureAcceptsNothingAndTheNextRunReusesTheChangedFilesThatPassed) {
    const Tree files{{"res/added.txt", "added"}, {"res/changed.txt", "new"}, {"res/same.txt", "no longer"}};
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "damaged" : "no reply");
        removePath(upd());
        takeFileRequests();
        publish(files);
        if (damaged) serve("res/same.txt", "damaged");
        if (!damaged) serve("res/same.txt", engine::replyCutOff);
        EXPECT_EQ(update(), damaged ? MD5_ERROR : NETWORK_ERROR);
        // The files that passed also keep their draft names: nothing is accepted until the whole
        // list is there.
        EXPECT_THAT(updated(), Each(Key(EndsWith(updateFilePostfix))));
        EXPECT_THAT(drafts(), IsSupersetOf({"res/added.txt.upd", "res/changed.txt.upd"}));

        takeFileRequests();
        publish(files);
        EXPECT_EQ(update(), SUCCESSED);
        // res/changed.txt is taken from its draft because the list in use knows that name with
        // another code. res/added.txt is new to the list and is fetched again, although its draft
        // had passed.
        EXPECT_THAT(takeFileRequests(), ElementsAre("res/added.txt", "res/same.txt"));
        EXPECT_EQ(updated(), files);
        EXPECT_THAT(drafts(), IsEmpty());
    }
}

TEST_F(Update, AWithdrawnUpdateLeavesNoCopyBehindAfterAFailedStart) {
    const Tree edited{{"res/same.txt", "same"}, {"res/changed.txt", "edited"}, {"res/added.txt", "added"}};
    publish(edited);
    ASSERT_EQ(update(), SUCCESSED);
    const std::string server = std::exchange(settings.server, engine::kClosedUrl);
    EXPECT_EQ(update(), NETWORK_ERROR);
    settings.server = server;

    // The original again: the edited copy must not hide it, and the added file has no place.
    takeFileRequests();
    publish(packaged);
    EXPECT_EQ(update(), SUCCESSED);
    // The list in use describes the edited copy, so the original is downloaded even though the
    // package holds the same content.
    EXPECT_THAT(takeFileRequests(), ElementsAre("res/changed.txt"));
    EXPECT_EQ(updated(), (Tree{{"res/changed.txt", "old"}}));
}

TEST_F(Update, ACopyThatHidesThePackagedFileGoesWhenNoListTellsOfIt) {
    // As a failed start of an earlier build left it: the list gone, the file still there.
    folder.write("data/upd/res/changed.txt", "edited");
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_THAT(updated(), IsEmpty());

    folder.write("data/upd/res/changed.txt", "edited");
    publish({{"res/same.txt", "same"}, {"res/changed.txt", "old"}, {"res/added.txt", "added"}});
    EXPECT_EQ(update(), SUCCESSED);
    // The packaged list already has the code of res/changed.txt, so the edited copy is removed,
    // nothing is fetched for it, and the packaged file shows again.
    EXPECT_EQ(updated(), (Tree{{"res/added.txt", "added"}}));
}

TEST_F(Update, AStaleCopyGoesFromEveryDepthButNothingIsRemovedThroughALink) {
    folder.write("data/upd/res/same.txt", "edited");
    folder.write("data/upd/res/deep/x.txt", "unlisted");
    // A folder outside, reached through a link where the list's files would lie: its file is not the folder's to drop.
    folder.write("outside/changed.txt", "mine");
    std::filesystem::create_directory_symlink(folder.path() / "outside", upd() / "art");
    // Package and server now list the same two files, so nothing is downloaded and the test sees
    // only the clearing of stale copies.
    folder.write("package/flist.txt", listOf({{"res/same.txt", "same"}, {"art/changed.txt", "old"}}).toText());
    publish({{"res/same.txt", "same"}, {"art/changed.txt", "old"}});
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_FALSE(std::filesystem::exists(upd() / "res/same.txt"));
    // No list names this file, so it is not taken for a stale copy and stays.
    EXPECT_TRUE(std::filesystem::exists(upd() / "res/deep/x.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "outside/changed.txt"));
}

TEST_F(Update, AListForAnotherBuildIsNotApplied) {
    publish({{"res/changed.txt", "new"}}, 2);
    EXPECT_EQ(update(), OTHER_ERROR);
    EXPECT_THAT(takeFileRequests(), IsEmpty());
    // The list is refused before it is saved, so the next start still goes by the packaged one.
    EXPECT_THAT(treeOf(upd()), IsEmpty());
    EXPECT_THAT(log.lines(), Contains(HasSubstr("belongs to build 2, not 1")));
}

TEST_F(Update, AnArchiveUnpacksWithinTheLimitOfADownloadAndAFrameAtATime) {
    settings.fileLimit.bytes = 5 << 20;
    const std::string large(5 << 20, 'x');
    publish({{"a.zip", zipOf({{"res/a.txt", large}})}});
    // The content is 5 << 20, or 5242880 bytes, exactly the limit, which is still allowed.
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_EQ(updated(), (Tree{{"res/a.txt", large}}));
    // The first slice at once, two more frames, then the pause after the archive.
    EXPECT_EQ(secondsWaited, 2 + 3);

    publish({{"b.zip", zipOf({{"res/a.txt", large}, {"res/b.txt", "b"}})}});
    EXPECT_EQ(update(), OTHER_ERROR);
    // One byte more, from res/b.txt, is too much. The file of the earlier update stays as it was.
    EXPECT_EQ(updated(), (Tree{{"res/a.txt", large}}));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("it unpacks to more than 5242880 bytes")));

    // Entries cost time even when they hold nothing: 1,500 empty files take three frames.
    std::vector<mkupdate::ZipEntry> empty;
    for (int count = 0; count < 1500; ++count) empty.push_back({.name = fmt::format("res/e/{}", count)});
    publish({{"e.zip", zipOf(empty)}});
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_EQ(secondsWaited, 2 + 3);
}

TEST_F(Update, AnEntryWithoutACodePassesButItsHalfDownloadIsNeverTakenForTheWhole) {
    serve(fListName, R"(return {appVersion = 1, version = 2, dirPaths = {{name = "res/"}},
                                fileInfoList = {{name = "res/changed.txt"}, {name = "res/changed.txt"}}})");
    serve("res/changed.txt", engine::replyCutOff);
    // Without a code there is nothing to check the cut-off part against, so the failed transfer
    // alone must keep it from being accepted. The name stands twice in the list, which must do no
    // harm either.
    EXPECT_EQ(update(), NETWORK_ERROR);
    serve("res/changed.txt", "");
    // An empty reply that ends properly is a whole file, unlike the one cut off before.
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_EQ(updated(), (Tree{{"res/changed.txt", ""}}));
}

TEST_F(Update, AFileMarkedUnfinishedIsFetchedAgainWhenTheNewListGivesItNoCode) {
    // Neither list gives a code, so comparing entries would find no change. Only the unfinished
    // mark in the version tells that the file on disk may be half written.
    folder.write("data/upd/" + std::string(fListName), R"(return {appVersion = 1, version = {unfinished = "2"},
                                                          fileInfoList = {{name = "res/changed.txt"}}})");
    folder.write("data/upd/res/changed.txt", "half");
    serve(fListName, R"(return {appVersion = 1, version = 3, dirPaths = {{name = "res"}},
                                fileInfoList = {{name = "res/changed.txt"}}})");
    serve("res/changed.txt", "whole");
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_THAT(takeFileRequests(), ElementsAre("res/changed.txt"));
    EXPECT_EQ(updated(), (Tree{{"res/changed.txt", "whole"}}));
}

TEST_F(Update, ANewLauncherIsSavedAndStartedOnce) {
    const std::string archive = zipOf({{"res/launcher/config.json", "[]"}});
    serve(kLauncherZip, archive);
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_EQ(restartCount, 1);
    EXPECT_EQ(updated(), (Tree{{kLauncherZip, archive}}));
    // The saved archive now equals the served one, so the second start goes on without a restart.
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_EQ(restartCount, 0);
}

TEST_F(Update, ALauncherThatDiffersEveryTimeRestartsOnlyOnce) {
    // The counter lives in the stored reply and grows with each request, so no two archives are
    // equal. The first pass saves one and restarts; the second finds yet another and ends with an
    // error.
    serve(kLauncherZip, [count = 0](httplib::Response& response) mutable {
        response.set_content(zipOf({{"count", std::to_string(++count)}}), "application/zip");
    });
    EXPECT_EQ(update(), OTHER_ERROR);
    EXPECT_EQ(restartCount, 1);
}

TEST_F(Update, AnotherBuildOfTheApplicationDropsEverything) {
    publish({{"res/changed.txt", "new"}});
    ASSERT_EQ(update(), SUCCESSED);
    // Emptying the folder must remove this link and not what it points to. update() would notice a
    // change in the package.
    std::filesystem::create_directory_symlink(folder.path() / "package", upd() / "link");

    bridge.buildCode = 2;
    // The list has to name build 2 as well, or it would be refused as one for another build.
    publish(packaged, 2);
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_EQ(restartCount, 1);
    EXPECT_THAT(updated(), IsEmpty());
}

TEST_F(Update, ADamagedListGivesWayToThePackagedOneWithoutWhichNothingIsAsked) {
    folder.write("data/upd/flist.txt", "return {");
    EXPECT_EQ(update(), SUCCESSED);
    std::filesystem::remove(folder.path() / "package/flist.txt");
    settings.server = engine::kClosedUrl;
    // The server is closed, so any request would end in NETWORK_ERROR. This result shows that the
    // update gave up before asking.
    EXPECT_EQ(update(), OTHER_ERROR);
}

}  // namespace
}  // namespace launcher
