#pragma once

#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Http.h"
#include "update/launcher/CheckCode.h"
#include "update/launcher/DraftFile.h"
#include "update/launcher/FileList.h"
#include "update/launcher/LauncherSettings.h"
#include "update/launcher/Progress.h"
#include "update/launcher/Unpacking.h"
#include "update/launcher/UpdateFolder.h"

namespace launcher {

enum class UpdateRetType { SUCCESSED = 0, NETWORK_ERROR = 1, MD5_ERROR = 2, OTHER_ERROR = 3 };

/// Each kind of restart happens at most once in a start, so that none can go round for ever.
struct Restarts {
    bool forNewBuild = false;
    bool forNewLauncher = false;
};

/// The application's native build code; 1 where there is no native side to ask.
int getAppVersionCode();

/// The list in use as it lies on the disk: the update folder's when it has one that can be read, or else the package's.
struct ListInUse {
    std::optional<FileList> list;
    /// The text it was read from.
    std::string text;
    bool isPackaged = false;
};
ListInUse readListInUse(const UpdateFolder& folder, const std::filesystem::path& packageFolder);
/// Reads it on a thread of its own, beside what the caller does meanwhile.
std::future<ListInUse> readListInUseAhead(UpdateFolder folder, std::filesystem::path packageFolder);

/// One pass of the hot update: the launcher's archive, the list, the files. It stops at its first failure.
/// The list is committed last, so a pass that is cut short at any point is made good by the next.
class Updater {
public:
    /// A pass closes with one call of either `onRestart` or `onEnd`. No call may destroy the updater.
    struct Listener {
        /// The first call marks the start of the downloads.
        std::function<void(const Progress&)> onProgress;
        /// The launcher's own files have changed: load them afresh and make another pass.
        std::function<void()> onRestart;
        std::function<void(UpdateRetType)> onEnd;
    };

    /// `listInUse`, when given, is the list in use being read already; the pass reads it itself otherwise.
    Updater(LauncherSettings settings, Restarts& restarts, Listener listener, std::future<ListInUse> listInUse = {});

    /// Starts the pass.
    void _checkUpdate();

private:
    enum class RequestType { LAUNCHER = 0, FLIST = 1, RES = 2 };

    /// A body on its way to the disk.
    struct Download {
        explicit Download(std::filesystem::path target) : file(std::move(target)) {}
        DraftFile file;
        CheckCode code;
    };

    void restartForNewBuild();
    void _requestFromServer(const std::string& name, RequestType type, RequestLimit limit);
    void _onResponse(const engine::HttpResponse& response, RequestType type, const std::string& name);
    void _onLauncherPacakgeFinished();
    void _onFileListDownloaded(const std::string& text);
    void _updateNeedDownloadFiles();
    /// Measured against the package, a copy in "upd/" of a file that the list leaves as it is can only be a stale one
    /// that hides the right file.
    void removeStaleCopy(const std::string& name) const;
    /// The same for every file of the list in use.
    void removeStaleCopies() const;
    void accept(const FileInfo& file);
    void _reqNextResFile();
    void _onResFileDownloaded();
    void _onResProgress(int64_t bytes);
    void _endAllResFileDownloaded();
    bool markUnfinished();
    void unpackNext();
    void unpackSlice();
    void commitList();
    void removeAllDrafts() const;
    /// Whether the drafts in "upd/" go with a failure: only when this pass could not write, so that a small disk
    /// recovers; otherwise the next pass takes those that pass their check.
    enum class Drafts { Keep, Drop };
    void _endUpdate(UpdateRetType outcome, std::string_view reason, Drafts drafts = Drafts::Keep);

    const FileInfo& _curFileInfo() const { return _needDownloadFiles.at(_numFileCheck - 1); }

    LauncherSettings settings_;
    Restarts& restarts_;
    Listener listener_;
    UpdateFolder _path;

    FileList _fileList;
    /// As it was read.
    std::string _fileListText;
    /// The package's, for want of one in "upd/".
    bool isPackagedList_ = false;
    FileList _fileListNew;
    std::vector<FileInfo> _needDownloadFiles;
    /// From 1.
    size_t _numFileCheck = 0;
    /// These three hold names without the postfix.
    std::vector<std::string> _downList;
    std::deque<std::string> _needUnCompressList;
    std::vector<std::string> _needRemoveFiles;
    Progress progress_;

    std::optional<Download> download_;
    /// Of the launcher's archive in use: the update folder's, or the package's.
    std::future<std::optional<std::string>> codeInUse_;
    std::future<ListInUse> listInUse_;
    /// Of the first archive in the queue.
    std::optional<Unpacking> unpacking_;
    engine::Subscription request_;
    engine::Subscription unpackTimer_;
};

}  // namespace launcher
