#pragma once

#include <map>
#include <mutex>

#include "engine/base/Runtime.h"
#include "engine/host/StandInBridge.h"
#include "mkupdate/ZipWriter.h"
#include "support/core/LogCatcher.h"
#include "support/core/LoopbackWeb.h"
#include "support/core/TempFolder.h"
#include "update/launcher/Updater.h"

namespace launcher {

/// Files by name, with their content.
using Tree = std::map<std::string, std::string>;

/// A small installation and a real update server that offers the same. Every update must end exactly once and leave
/// alone all that lies outside "upd/".
class UpdateTest : public testing::Test {
protected:
    using Reply = std::function<void(httplib::Response&)>;
    static constexpr char kLauncherZip[] = "lib/32b/launcher.zip";

    UpdateTest();

    static FileList listOf(const Tree& files, int appVersion = 1);
    void serve(const std::string& name, Reply reply);
    void serve(const std::string& name, const std::string& content);
    /// Serves the files and their list, in which those ending in ".zip" are to be unpacked.
    void publish(const Tree& files, int appVersion = 1);
    /// The names asked for since the last call, but for the launcher's archive and the list.
    std::vector<std::string> takeFileRequests();

    /// One start of the game, with its restarts.
    UpdateRetType update();
    std::filesystem::path upd() const { return engine::files().updateFolder(); }
    static Tree treeOf(const std::filesystem::path& root);
    /// What "upd/" holds beside the list.
    Tree updated() const;
    /// The names in "upd/" of files not yet accepted.
    std::vector<std::string> drafts() const;

    const Tree packaged{{"res/same.txt", "same"}, {"res/changed.txt", "old"}};
    engine::LogCatcher log;
    engine::TempFolder folder;
    engine::StandInBridge bridge;
    LauncherSettings settings;

    // What the last update reported.
    int restartCount = 0;
    double secondsWaited = 0;
    std::vector<std::string> labels;
    std::function<void()> onProgress = [] {};
    std::function<void()> onRestart = [] {};

private:
    Tree outside() const;

    engine::ManualClock clock_{0};
    engine::Runtime runtime_{clock_, 1, engine::PlatformKind::Android};
    engine::Files files_{folder.path() / "package", folder.path() / "data"};
    engine::Http http_;

    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> fileRequests_;
    engine::LoopbackWeb web_;
};

}  // namespace launcher
