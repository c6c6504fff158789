/*
 * Puts updates through broken replies, junk, names and links that lead out of the folder, full or
 * read-only disks, and kills between steps. The program's own rename and remove first ask a hook,
 * which can refuse the change or photograph the folder before it. Tests set up a folder with
 * restore() and a server with publish(), then judge the result of update() and the files left. The
 * last two tests replay one second update from every point at which it could break off.
 */
#include <dlfcn.h>
#include <sys/resource.h>

#include <csignal>

#include "update/UpdateTest.h"

namespace {

/// Runs before each rename and removal in this program. Answering false makes the call fail.
std::function<bool()> beforeFileChange;

template <class... Paths>
int intercept(const char* function, Paths... paths) {
    // The hook is set aside while it runs, so a rename or removal that it makes itself goes
    // straight through and does not call it again.
    auto hook = std::exchange(beforeFileChange, nullptr);
    const bool allowed = !hook || hook();
    beforeFileChange = std::move(hook);
    // RTLD_NEXT finds the definition after this program's own, that of the C library. A plain call
    // by name would come back here without end.
    if (allowed) return reinterpret_cast<int (*)(Paths...)>(dlsym(RTLD_NEXT, function))(paths...);
    errno = EROFS;
    return -1;
}

}  // namespace

// These stand in front of the C library's, which is how a test gets between any two steps of an update.
extern "C" int rename(const char* from, const char* to) noexcept {
    return intercept("rename", from, to);
}
extern "C" int remove(const char* path) noexcept {
    return intercept("remove", path);
}

namespace launcher {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace std::string_literals;
using enum UpdateRetType;
using mkupdate::zipOf;

class HostileUpdate : public UpdateTest {
protected:
    // Hooks capture locals of a test by reference. If a failed assertion leaves the test early, a
    // hook still set would outlive them and be called by the clean-up that follows.
    ~HostileUpdate() override { beforeFileChange = nullptr; }

    // Clears the folder first, so that nothing outside the given state survives. A Tree holds only
    // files: empty folders are not brought back, and a link recorded by treeOf() would return as a
    // plain file.
    void restore(const Tree& state) {
        removePath(upd());
        for (const auto& [name, content] : state) folder.write("data/upd/" + name, content);
    }

    /// Installs a first update and publishes a second with every kind of change, after which "upd/" holds the result.
    Tree publishSecondUpdate() {
        publish({{"res/changed.txt", "first"}, {"res/dropped.txt", "dropped"}});
        EXPECT_EQ(update(), SUCCESSED);
        const std::string archive = zipOf({{"res/launcher/config.json", "[]"}});
        serve(kLauncherZip, archive);
        publish(
            {{"res/changed.txt", "second"}, {"res/new.txt", "new"}, {"a.zip", zipOf({{"a/1", "1"}, {"a/2", "2"}})}});
        // The archive a.zip is missing here because it is deleted once unpacked, and
        // res/dropped.txt because the second list no longer names it.
        return {
            {kLauncherZip, archive}, {"res/changed.txt", "second"}, {"res/new.txt", "new"}, {"a/1", "1"}, {"a/2", "2"}};
    }
};

TEST_F(HostileUpdate, EveryBrokenReplyIsANetworkErrorThatKeepsTheListAndNoDraft) {
    const Reply notFound = [](httplib::Response& response) { response.status = 404, response.body = "no such page"; };
    const std::string archive = engine::readWholeFile(folder.path() / "package" / kLauncherZip).value();
    // Half a second ends the reply that never comes, and 1 << 16, or 65536 bytes, ends the one
    // that never stops.
    settings.launcherLimit = settings.listLimit = settings.fileLimit = {.seconds = 0.5, .bytes = 1 << 16};

    for (const Reply& reply : {notFound, {engine::replyCutOff}, {engine::replyEndlessly}, {engine::replyNever}}) {
        for (const char* name : {kLauncherZip, fListName, "res/changed.txt"}) {
            SCOPED_TRACE(name);
            restore({{fListName, listOf(packaged).toText()}});
            serve(kLauncherZip, archive);
            publish({{"res/changed.txt", "new"}});
            // The broken reply must be set last, since publish() gives the list and the file whole
            // replies again.
            serve(name, reply);
            EXPECT_EQ(update(), NETWORK_ERROR);
            EXPECT_THAT(treeOf(upd()), ElementsAre(Key(fListName)));
        }
    }
    EXPECT_THAT(log.lines(), Contains(HasSubstr("the reply is longer than 65536 bytes")));
    EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("Failed writing"))));
}

TEST_F(HostileUpdate, AFileWhoseLengthIsOverTheLimitIsRefusedBeforeAnyOfItArrives) {
    settings.fileLimit.bytes = 1 << 16;
    publish({{"res/changed.txt", std::string(1 << 20, 'x')}});
    EXPECT_EQ(update(), NETWORK_ERROR);
    // The file is 1048576 bytes against a limit of 65536. No second label means that no part of it
    // was counted as received.
    EXPECT_THAT(labels, ElementsAre("0%"));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("res/changed.txt: the reply is longer than 65536 bytes")));
}

TEST_F(HostileUpdate, JunkIsNeverInstalled) {
    std::string damaged = zipOf({{"a.txt", "the checksum covers this"}});
    // The name takes 5 bytes, so 10 past its start lies beyond it, in what follows the name. One
    // flipped bit there is enough.
    damaged.at(damaged.find("a.txt") + 10) ^= 1;
    for (const std::string& junk : {"<html>"s, ""s, damaged}) {
        // The list carries the digest of the junk itself, so the download passes its check and it
        // is the unpacking that must fail.
        publish({{"a.zip", junk}});
        EXPECT_EQ(update(), OTHER_ERROR);
        EXPECT_THAT(updated(), IsEmpty());
    }
    for (const char* name : {fListName, kLauncherZip}) {
        for (const std::string& junk : {"<html>"s, ""s, "return " + std::string(1 << 20, '{')}) {
            serve(name, junk);
            EXPECT_EQ(update(), OTHER_ERROR);
            EXPECT_THAT(updated(), IsEmpty());
        }
    }
}

TEST_F(HostileUpdate, NamesThatClimbOutAreRefusedWhereverTheyStand) {
    const std::string absolute = folder.path() / "data/settings.json";
    for (const std::string& name :
         {"../settings.json"s, "res/../../settings.json"s, absolute, "..\\x"s, "."s, "a\0b"s}) {
        SCOPED_TRACE(name);
        // The same name is tried as a file, as a folder, in the list in use and inside an archive.
        // The first two must be refused before any file is asked for.
        serve(fListName, FileList{1, {2.0}, {}, {{name}}}.toText());
        EXPECT_EQ(update(), OTHER_ERROR);
        serve(fListName, FileList{1, {2.0}, {name}, {}}.toText());
        EXPECT_EQ(update(), OTHER_ERROR);
        EXPECT_THAT(takeFileRequests(), IsEmpty());

        // As an entry that the next list drops.
        restore({{fListName, FileList{1, {2.0}, {}, {{name}}}.toText()}});
        publish({});
        // Dropping the entry succeeds, but update() also compares everything outside the folder,
        // so a removal that followed the name would show.
        EXPECT_EQ(update(), SUCCESSED);

        if (name.find('\0') != name.npos) continue;
        publish({{"a.zip", zipOf({{"harmless", "x"}, {name, "x"}})}});
        EXPECT_EQ(update(), OTHER_ERROR);
        // The harmless entry comes first in the archive and is still not there: one bad name
        // refuses the archive before anything is put in place.
        EXPECT_THAT(updated(), IsEmpty());
        // Forgets the request for a.zip, or the next name would find it where no request is
        // expected.
        takeFileRequests();
    }
}

TEST_F(HostileUpdate, LinksAreNeitherUnpackedNorFollowed) {
    const fs::path data = folder.path() / "data";
    publish({{"a.zip", zipOf({{"out", data, fs::file_type::symlink}, {"out/settings.json", "x"}})}});
    EXPECT_EQ(update(), SUCCESSED);
    // Had the link been made, the second entry would have overwritten data/settings.json. Instead
    // "out" became a real folder.
    EXPECT_EQ(updated(), (Tree{{"out/settings.json", "x"}}));

    removePath(upd() / "out");
    fs::create_directory_symlink(data, upd() / "out");
    publish({{"b.zip", zipOf({{"out/settings.json", "y"}})}});
    EXPECT_EQ(update(), OTHER_ERROR);
    publish({{"out/settings.json", "y"}});
    EXPECT_EQ(update(), MD5_ERROR);

    // Links wait at the final name and at both draft names, so writing through any of them would
    // change the settings file outside.
    for (const char* name : {"a", "a.upd", "a.upd.tmp"}) fs::create_symlink(data / "settings.json", upd() / name);
    publish({{"a", "y"}});
    EXPECT_EQ(update(), SUCCESSED);
    EXPECT_EQ(updated()["a"], "y");
}

TEST_F(HostileUpdate, AFullDiskLeavesNoHalfFile) {
    const std::string large(1 << 20, 'x');
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. An unprivileged process could not raise the hard one again
    // afterwards.
    const rlimit tight{1 << 16, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past 65536 bytes fail
    // with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // A file that passed before the disk filled is dropped too, so that the next start finds room.
    publish({{"a.txt", "a"}, {"large", large}});
    const UpdateRetType download = update();
    const std::vector<std::string> draftsLeft = drafts();
    publish({{"a.zip", zipOf({{"large", large}})}});
    const UpdateRetType unpacking = update();
    // The limit is lifted before the first expectation, so that what the test itself writes is not
    // cut short.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(download, MD5_ERROR);
    EXPECT_THAT(draftsLeft, IsEmpty());
    EXPECT_EQ(unpacking, OTHER_ERROR);
    EXPECT_THAT(updated(), IsEmpty());
}

TEST_F(HostileUpdate, AnUpdateFolderThatCannotBeMadeOrEmptiedEndsTheUpdate) {
    folder.write("data/upd", "a file is in the way");
    EXPECT_EQ(update(), OTHER_ERROR);

    restore({{fListName, listOf(packaged).toText()}});
    const Tree stuck = treeOf(upd());
    bridge.buildCode = 2;
    // Putting the files back at the restart acts as a folder that cannot be emptied. The second
    // pass finds the old build's list again and must give up.
    onRestart = [&] { restore(stuck); };
    EXPECT_EQ(update(), OTHER_ERROR);
    EXPECT_EQ(restartCount, 1);
}

TEST_F(HostileUpdate, ADiskThatTurnsReadOnlyAtAnyPointIsNeverTakenForSuccessNorLeavesTheUpdateIfWithdrawn) {
    const Tree first{{"res/changed.txt", "first"}, {"res/dropped.txt", "dropped"}};
    const Tree expected = publishSecondUpdate(), start = treeOf(upd());
    for (int allowed = 0;; ++allowed) {
        for (const bool withdrawn : {false, true}) {
            SCOPED_TRACE(testing::Message() << allowed << (withdrawn ? ", withdrawn" : ""));
            restore(start);
            int left = allowed;
            // With allowed = 2, the first two changes pass and the third fails, leaving -1. Later
            // ones fail as well, as on a disk that stays read-only.
            beforeFileChange = [&left] { return left-- > 0; };
            const UpdateRetType outcome = update();
            beforeFileChange = nullptr;
            if (outcome != SUCCESSED && withdrawn) {
                publish(first);
                ASSERT_EQ(update(), SUCCESSED);
                // Drafts that the disk kept from being removed are no files of the game, and what an archive unpacked
                // stays.
                Tree files = updated();
                // publish(first) does not touch the launcher's reply, so the new launcher rightly
                // stays installed.
                files.erase(kLauncherZip);
                for (const std::string& draft : drafts()) files.erase(draft);
                std::erase_if(files, [](const auto& file) { return file.first.starts_with("a/"); });
                EXPECT_EQ(files, first);
                publishSecondUpdate();
                continue;
            }
            if (outcome != SUCCESSED) {
                ASSERT_EQ(update(), SUCCESSED);
            }
            EXPECT_EQ(updated(), expected);
            // Nothing was refused, so the whole update fitted within the allowed changes and
            // larger counts would only repeat it.
            if (left >= 0) return;
        }
    }
}

TEST_F(HostileUpdate, AfterAKillAtAnyPointTheNextUpdateCompletesOrIsWithdrawnWithoutDrafts) {
    const Tree first{{"res/changed.txt", "first"}, {"res/dropped.txt", "dropped"}};
    const Tree expected = publishSecondUpdate();
    // Nothing is buffered, so the folder as it is at a moment is what a kill at that moment leaves.
    std::set<Tree> moments;
    onProgress = [&] { moments.insert(treeOf(upd())); };
    beforeFileChange = [&] { return onProgress(), true; };
    ASSERT_EQ(update(), SUCCESSED);
    beforeFileChange = nullptr;
    // The callback must go before the loop below, where each update() would otherwise add to the
    // set being walked.
    onProgress = [] {};
    ASSERT_GE(moments.size(), 15u);

    for (const Tree& moment : moments) {
        SCOPED_TRACE(PrintToString(moment));
        for (const auto& [name, content] : expected) {
            if (moment.contains(name)) {
                EXPECT_THAT(moment.at(name), AnyOf(content, "first")) << "the game would start on half a file";
            }
        }
        restore(moment);
        EXPECT_EQ(update(), SUCCESSED);
        EXPECT_EQ(updated(), expected);

        // The update withdrawn after the kill: the first list's files, and no draft of the killed pass.
        restore(moment);
        publish(first);
        EXPECT_EQ(update(), SUCCESSED);
        // What an archive unpacked stays when a list drops the archive, and so does the draft of a killed unpacking.
        EXPECT_THAT(drafts(), Each(StartsWith("a/")));
        Tree files = updated();
        files.erase(kLauncherZip);
        std::erase_if(files, [](const auto& file) { return file.first.starts_with("a/"); });
        EXPECT_EQ(files, first);
        publishSecondUpdate();
    }
}

}  // namespace
}  // namespace launcher
