/*
 * Runs the updater against a local web server and a temporary installation. Tests set replies with
 * serve() or publish(), and the server's handler looks them up by request path; one mutex guards
 * the replies and the recorded requests, which are used from both sides. update() then drives
 * whole passes, restarts included, on simulated time and checks that nothing outside the update
 * folder changed.
 */
#include "update/UpdateTest.h"

#include "mkupdate/Release.h"

namespace launcher {

namespace fs = std::filesystem;

UpdateTest::UpdateTest()
    : web_([this](const httplib::Request& request, httplib::Response& response) {
          const std::scoped_lock lock(mutex_);
          const std::string name = request.path.substr(1);
          if (name != kLauncherZip && name != fListName) fileRequests_.push_back(name);
          response.status = replies_.contains(name) ? 200 : 404;
          // The reply is made under the lock, so serve() and takeFileRequests() wait until it
          // returns.
          if (replies_.contains(name)) replies_[name](response);
      }) {
    settings.server = web_.url();
    const std::string archive = mkupdate::zipOf({{"res/launcher/config.json", "{}"}});
    folder.write(fs::path("package") / kLauncherZip, archive);
    folder.write("package/flist.txt", listOf(packaged).toText());
    folder.write("data/settings.json", "{}");
    // The server starts with the packaged launcher and files, so a test that changes nothing needs
    // no download and no restart.
    serve(kLauncherZip, archive);
    publish(packaged);
}

FileList UpdateTest::listOf(const Tree& files, int appVersion) {
    std::vector<FileInfo> entries;
    for (const auto& [name, content] : files) {
        entries.push_back({name, fileDataMd5(content), static_cast<double>(content.size()), name.ends_with(".zip")});
    }
    return mkupdate::listOf(entries, appVersion);
}

void UpdateTest::serve(const std::string& name, Reply reply) {
    const std::scoped_lock lock(mutex_);
    replies_[name] = std::move(reply);
}

void UpdateTest::serve(const std::string& name, const std::string& content) {
    serve(name, [content](httplib::Response& response) { response.set_content(content, "application/octet-stream"); });
}

void UpdateTest::publish(const Tree& files, int appVersion) {
    // Replies from earlier calls stay. A file left out now is gone from the list but can still be
    // fetched.
    for (const auto& [name, content] : files) serve(name, content);
    serve(fListName, listOf(files, appVersion).toText());
}

std::vector<std::string> UpdateTest::takeFileRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(fileRequests_, {});
}

UpdateRetType UpdateTest::update() {
    constexpr int kMostRestarts = 2;
    const Tree before = outside();
    restartCount = 0;
    secondsWaited = 0;
    labels.clear();

    Restarts restarts;
    std::vector<UpdateRetType> outcomes;
    const Updater::Listener listener{
        .onProgress = [this](const Progress& progress) { labels.push_back(progress.label()), onProgress(); },
        .onRestart = [this] { ++restartCount, onRestart(); },
        .onEnd = [&outcomes](UpdateRetType outcome) { outcomes.push_back(outcome); },
    };
    // Goes on only if the last pass asked for a restart: one restart makes the count 1 and allows
    // pass 1, then pass 2 no longer matches. The cap of 2 stops an updater that restarts forever.
    for (int pass = 0; pass == restartCount && pass <= kMostRestarts; ++pass) {
        // As the launcher starts it: the list in use already being read.
        Updater updater(
            settings, restarts, listener,
            readListInUseAhead(UpdateFolder(engine::files().updateFolder()), engine::files().packageFolder()));
        updater._checkUpdate();
        for (; http_.pendingCount() > 0; http_.poll()) http_.wait(0.05);
        // Time is simulated a second per turn, so a pause of three seconds adds 3 here without
        // real waiting.
        for (; runtime_.scheduler.timeToNextTimer(); ++secondsWaited) runtime_.scheduler.advance(1);
    }
    EXPECT_EQ(outside(), before);
    EXPECT_EQ(outcomes.size(), 1u);
    return outcomes.at(0);
}

Tree UpdateTest::treeOf(const fs::path& root) {
    Tree tree;
    std::error_code absent;
    // With the error code, a root that does not exist gives an empty tree and no exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, absent)) {
        const std::string name = entry.path().lexically_relative(root);
        // Links are tested first because is_regular_file() follows them and would read the
        // target's content.
        if (entry.is_symlink()) {
            tree[name] = "a link";
        } else if (entry.is_regular_file()) {
            tree[name] = engine::readWholeFile(entry.path()).value();
        }
    }
    return tree;
}

Tree UpdateTest::updated() const {
    Tree tree = treeOf(upd());
    tree.erase(fListName);
    return tree;
}

std::vector<std::string> UpdateTest::drafts() const {
    std::vector<std::string> names;
    for (const auto& [name, content] : treeOf(upd())) {
        if (name.ends_with(updateFilePostfix) || name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
}

Tree UpdateTest::outside() const {
    Tree tree = treeOf(folder.path());
    // The slash matters: a plain file at data/upd itself still counts as outside and must not
    // change.
    std::erase_if(tree, [](const auto& file) { return file.first.starts_with("data/upd/"); });
    return tree;
}

}  // namespace launcher
