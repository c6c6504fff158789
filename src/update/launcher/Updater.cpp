#include "update/launcher/Updater.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/host/NativeBridge.h"
#include "engine/io/Files.h"
#include "update/launcher/ZipReader.h"

namespace launcher {
namespace {

using namespace engine;
using enum UpdateRetType;

constexpr int kDefaultBuildCode = 1;
constexpr double kSecondsPerArchive = 3;
/// What one frame unpacks, about.
constexpr uint64_t kUnpackedBytesPerFrame = 2 << 20;
constexpr std::string_view kOutcomeNames[] = {"SUCCESSED", "NETWORK_ERROR", "MD5_ERROR", "OTHER_ERROR"};

constexpr std::string_view _curListFile = fListName;
const std::string _newListFile = std::string(fListName) + updateFilePostfix;

std::string encodePath(std::string_view name) {
    std::string encoded;
    for (const char c : name) encoded += c == '/' ? "/" : percentEncode({&c, 1});
    return encoded;
}

bool hasOnlySafeNames(const FileList& list) {
    return std::ranges::all_of(list.dirPaths, isSafeName) &&
           std::ranges::all_of(list.fileInfoList, isSafeName, &FileInfo::name);
}

}  // namespace

int getAppVersionCode() {
    std::optional<int> code;
    if (platformKind() == PlatformKind::Android)
        code = nativeBridge().ask<int>(kAndroidBridgeClass, "getAppVersionCode");
    if (platformKind() == PlatformKind::Ios) code = nativeBridge().ask<int>(kIosBridgeClass, "getVersionBuild");
    return code.value_or(kDefaultBuildCode);
}

ListInUse readListInUse(const UpdateFolder& folder, const std::filesystem::path& packageFolder) {
    ListInUse read;
    const std::filesystem::path paths[] = {folder.pathOf(_curListFile), packageFolder / fListName};
    for (const std::filesystem::path& path : paths) {
        read.isPackaged = &path != paths;
        auto text = readWholeFile(path);
        if (!text) continue;
        read.list = FileList::parse(*text);
        if (read.list) {
            read.text = std::move(*text);
            break;
        }
    }
    return read;
}

std::future<ListInUse> readListInUseAhead(UpdateFolder folder, std::filesystem::path packageFolder) {
    return std::async(std::launch::async, [folder = std::move(folder), packageFolder = std::move(packageFolder)] {
        return readListInUse(folder, packageFolder);
    });
}

Updater::Updater(LauncherSettings settings, Restarts& restarts, Listener listener, std::future<ListInUse> listInUse)
    : settings_(std::move(settings)),
      restarts_(restarts),
      listener_(std::move(listener)),
      _path(files().updateFolder()),
      listInUse_(std::move(listInUse)) {}

void Updater::_checkUpdate() {
    std::error_code ignored;
    std::filesystem::create_directories(_path.root(), ignored);
    _path.mkDir("lib");
    // The code of the launcher's archive in use is made beside the reading of the list and the download, which it is
    // compared with. Only a pass writes that archive, and only after the comparison.
    const std::string archive = settings_.libDir() + lcherZipName;
    codeInUse_ =
        std::async(std::launch::async, [inUpd = _path.pathOf(archive), packaged = files().packageFolder() / archive] {
            auto code = fileMd5(inUpd);
            return code ? code : fileMd5(packaged);
        });

    ListInUse current = listInUse_.valid() ? listInUse_.get() : readListInUse(_path, files().packageFolder());
    if (current.list && !current.isPackaged && current.list->appVersion != getAppVersionCode())
        return restartForNewBuild();
    isPackagedList_ = current.isPackaged;
    if (!current.list) return _endUpdate(OTHER_ERROR, "there is no packaged list");
    _fileList = std::move(*current.list);
    _fileListText = std::move(current.text);

    _path.mkDir(settings_.libDir());
    download_.emplace(_path.pathOf(archive));
    _requestFromServer(archive, RequestType::LAUNCHER, settings_.launcherLimit);
}

void Updater::restartForNewBuild() {
    if (std::exchange(restarts_.forNewBuild, true)) return _endUpdate(OTHER_ERROR, "another build's files will not go");
    logLine("update: dropping the files of another build");
    removePath(_path.root());
    listener_.onRestart();
}

void Updater::_requestFromServer(const std::string& name, RequestType type, RequestLimit limit) {
    HttpOptions options{.timeout = limit.seconds, .maxBytes = limit.bytes};
    if (type != RequestType::FLIST) {
        options.sink = [this](std::string_view piece) {
            download_->code.update(piece);
            return download_->file.write(piece);
        };
    }
    if (type == RequestType::RES) options.onProgress = [this](int64_t bytes) { _onResProgress(bytes); };
    request_ = http().get(
        settings_.server + encodePath(name),
        [this, type, name](const HttpResponse& response) { _onResponse(response, type, name); }, std::move(options));
}

void Updater::_onResponse(const HttpResponse& response, RequestType type, const std::string& name) {
    if (response.status == 200 && download_ && !download_->file.isGood()) {
        return _endUpdate(type == RequestType::RES ? MD5_ERROR : OTHER_ERROR, "cannot save " + name, Drafts::Drop);
    }
    if (!response.ok()) {
        const std::string reason = response.completed ? fmt::format("status {}", response.status) : response.error;
        return _endUpdate(NETWORK_ERROR, fmt::format("{}: {}", name, reason));
    }
    switch (type) {
        case RequestType::LAUNCHER: return _onLauncherPacakgeFinished();
        case RequestType::FLIST: return _onFileListDownloaded(response.body);
        case RequestType::RES: return _onResFileDownloaded();
    }
}

void Updater::_onLauncherPacakgeFinished() {
    const std::string name = settings_.libDir() + lcherZipName;
    if (codeInUse_.get() == download_->code.finish()) {
        download_.reset();
        return _requestFromServer(fListName, RequestType::FLIST, settings_.listLimit);
    }

    if (!ZipReader(download_->file.path()).isOpen()) return _endUpdate(OTHER_ERROR, name + " is no archive");
    if (std::exchange(restarts_.forNewLauncher, true)) return _endUpdate(OTHER_ERROR, name + " keeps changing");
    if (!download_->file.commit()) return _endUpdate(OTHER_ERROR, "cannot save " + name, Drafts::Drop);
    logLine("update: starting the new launcher");
    listener_.onRestart();
}

void Updater::_onFileListDownloaded(const std::string& text) {
    if (!_path.writefile(_newListFile, text)) return _endUpdate(OTHER_ERROR, "cannot save the list", Drafts::Drop);
    // The server's list is most often the very text of the list in use, which is then not read again.
    std::optional<FileList> parsed;
    if (text != _fileListText) parsed = FileList::parse(text);
    const FileList* list = text == _fileListText ? &_fileList : parsed ? &*parsed : nullptr;
    if (!list) return _endUpdate(OTHER_ERROR, "the server's list cannot be read");
    // Another build's files would be taken for its own, and dropped again at the next start.
    if (list->appVersion != getAppVersionCode()) {
        return _endUpdate(OTHER_ERROR, fmt::format("the server's list belongs to build {}, not {}",
                                                   list->appVersion ? fmt::format("{}", *list->appVersion) : "none",
                                                   getAppVersionCode()));
    }
    if (list->version == _fileList.version) {
        if (isPackagedList_) removeStaleCopies();
        // Drafts of a pass that was killed, or that failed, have no use once the list in use is the server's.
        removeAllDrafts();
        return _endUpdate(SUCCESSED, "up to date");
    }
    if (!hasOnlySafeNames(*list)) return _endUpdate(OTHER_ERROR, "the server's list has an unsafe name");

    _fileListNew = parsed ? std::move(*parsed) : _fileList;
    for (const std::string& folder : _fileListNew.dirPaths) _path.mkDir(folder);
    _updateNeedDownloadFiles();
    _reqNextResFile();
}

void Updater::_updateNeedDownloadFiles() {
    std::map<std::string_view, const FileInfo*> unmatched;
    for (const FileInfo& file : _fileList.fileInfoList) unmatched.emplace(file.name, &file);

    std::set<std::string_view> seen;
    for (const FileInfo& file : _fileListNew.fileInfoList) {
        if (!seen.insert(file.name).second) continue;
        const auto known = unmatched.extract(file.name);
        // A file without a code in the list in use is unknown, and one marked unfinished has lost its code: either is
        // changed whatever the new list says of it.
        if (known && known.mapped()->code && known.mapped()->code == file.code) {
            if (isPackagedList_) removeStaleCopy(file.name);
            continue;
        }
        if (known && checkFileWithMd5(_path.pathOf(file.name + updateFilePostfix), file.code)) {
            accept(file);
        } else {
            _needDownloadFiles.push_back(file);
            progress_._needDownloadSize += file.size;
        }
    }
    for (const auto& [name, file] : unmatched) _needRemoveFiles.emplace_back(name);
}

void Updater::removeStaleCopy(const std::string& name) const {
    // The launcher's archive is compared on its own, before the list.
    if (name != settings_.libDir() + lcherZipName) _path.remove(name);
}

void Updater::removeStaleCopies() const {
    // "upd/" holds few files, the list thousands: it is walked once rather than each name looked for. The walk does not
    // follow links, as the folder's paths do not.
    namespace fs = std::filesystem;
    std::unordered_set<std::string> present;
    std::error_code error;
    for (fs::recursive_directory_iterator walk(_path.root(), fs::directory_options::skip_permission_denied, error), end;
         !error && walk != end; walk.increment(error)) {
        present.insert(walk->path().lexically_relative(_path.root()).generic_string());
    }
    if (present.empty()) return;
    for (const FileInfo& file : _fileList.fileInfoList) {
        const std::string_view name = file.name;
        const bool normal = !name.starts_with("./") && !name.ends_with('/') && !name.ends_with("/.") &&
                            name.find("//") == name.npos && name.find("/./") == name.npos;
        if (present.contains(normal ? file.name : fs::path(name).lexically_normal().generic_string()))
            removeStaleCopy(file.name);
    }
}

void Updater::accept(const FileInfo& file) {
    _downList.push_back(file.name);
    if (file.needUnCompressDir) _needUnCompressList.push_back(file.name);
}

void Updater::_reqNextResFile() {
    listener_.onProgress(progress_);
    if (_numFileCheck == _needDownloadFiles.size()) return _endAllResFileDownloaded();
    ++_numFileCheck;
    download_.emplace(_path.pathOf(_curFileInfo().name + updateFilePostfix));
    _requestFromServer(_curFileInfo().name, RequestType::RES, settings_.fileLimit);
}

void Updater::_onResFileDownloaded() {
    const FileInfo& file = _curFileInfo();
    if (!download_->file.commit()) return _endUpdate(MD5_ERROR, "cannot save " + file.name, Drafts::Drop);
    if (file.code && file.code != download_->code.finish()) return _endUpdate(MD5_ERROR, file.name + " is damaged");
    accept(file);
    progress_._hasDownloadSize += file.size;
    progress_._hasCurFileDownloadSize = 0;
    _reqNextResFile();
}

void Updater::_onResProgress(int64_t bytes) {
    progress_._hasCurFileDownloadSize = static_cast<double>(bytes);
    listener_.onProgress(progress_);
}

void Updater::_endAllResFileDownloaded() {
    if (!markUnfinished()) return _endUpdate(OTHER_ERROR, "cannot mark the update as under way", Drafts::Drop);
    for (const std::string& name : _downList) {
        if (!_path.rename(name + updateFilePostfix, name)) return _endUpdate(OTHER_ERROR, "cannot replace " + name);
    }
    for (const std::string& name : _needRemoveFiles) _path.remove(name);
    unpackNext();
}

bool Updater::markUnfinished() {
    // From the first rename until the commit "upd/" holds some of each list. Until then the list in it names the files
    // being replaced or deleted without a code, and a version that no server gives, so that whatever list comes next,
    // a pass cut short here is made good: such a file is fetched again, or deleted if that list drops it.
    FileList unfinished = _fileList;
    unfinished.appVersion = getAppVersionCode();
    unfinished.version = Value{Value::Table{{"unfinished"}, {_fileListNew.version}}};
    std::vector<std::string> changing = _downList;
    changing.insert(changing.end(), _needRemoveFiles.begin(), _needRemoveFiles.end());
    for (const std::string& name : changing) {
        const auto known = std::ranges::find(unfinished.fileInfoList, name, &FileInfo::name);
        if (known == unfinished.fileInfoList.end()) {
            unfinished.fileInfoList.push_back({.name = name});
        } else {
            known->code.reset();
        }
    }
    return _path.writefile(_curListFile, unfinished.toText());
}

void Updater::unpackNext() {
    if (_needUnCompressList.empty()) return commitList();
    // The limit of a download covers what it unpacks to as well.
    unpacking_.emplace(_path, _needUnCompressList.front(), static_cast<uint64_t>(settings_.fileLimit.bytes));
    unpackSlice();
}

void Updater::unpackSlice() {
    const Unpacking::State state = unpacking_->step(kUnpackedBytesPerFrame);
    if (state == Unpacking::State::Going) {
        unpackTimer_ = scheduler().after(0, [this] { unpackSlice(); });
        return;
    }
    const std::string failure = unpacking_->failure();
    unpacking_.reset();
    const std::string name = std::move(_needUnCompressList.front());
    _needUnCompressList.pop_front();
    _path.remove(name);
    if (state == Unpacking::State::Failed)
        return _endUpdate(OTHER_ERROR, fmt::format("cannot unpack {}: {}", name, failure), Drafts::Drop);
    unpackTimer_ = scheduler().after(kSecondsPerArchive, [this] { unpackNext(); });
}

void Updater::commitList() {
    if (!_path.rename(_newListFile, _curListFile)) return _endUpdate(OTHER_ERROR, "cannot commit the list");
    removeAllDrafts();
    _endUpdate(SUCCESSED, fmt::format("{} downloaded", _needDownloadFiles.size()));
}

void Updater::removeAllDrafts() const {
    // Once a list is committed no draft has a use, not even one that an earlier pass could not remove.
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> drafts;
    for (fs::recursive_directory_iterator walk(_path.root(), error), end; !error && walk != end;
         walk.increment(error)) {
        const std::string name = walk->path().filename();
        const bool listDraft = walk.depth() == 0 && name == std::string(_curListFile) + ".tmp";
        if (!walk->is_symlink() && (name.ends_with(updateFilePostfix) || name.ends_with(".upd.tmp") || listDraft)) {
            drafts.push_back(walk->path());
        }
    }
    for (const fs::path& draft : drafts) fs::remove(draft, error);
}

void Updater::_endUpdate(UpdateRetType outcome, std::string_view reason, Drafts drafts) {
    logLine("update: {} ({})", kOutcomeNames[static_cast<int>(outcome)], reason);
    download_.reset();
    unpacking_.reset();
    // The list in "upd/" still tells what lies there, so it stays for the next pass to compare with, and so do the
    // files that this pass downloaded: the next one takes those that pass their check. Only when this pass could not
    // write do the drafts go, lest they fill a small disk for good.
    if (outcome != SUCCESSED) _path.remove(_newListFile);
    if (drafts == Drafts::Drop) removeAllDrafts();
    listener_.onEnd(outcome);
}

}  // namespace launcher
