#include "update/launcher/Updater.h"

#include <algorithm>
#include <map>
#include <set>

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

Updater::Updater(LauncherSettings settings, Restarts& restarts, Listener listener)
    : settings_(std::move(settings)),
      restarts_(restarts),
      listener_(std::move(listener)),
      _path(files().updateFolder()) {}

void Updater::_checkUpdate() {
    std::error_code ignored;
    std::filesystem::create_directories(_path.root(), ignored);
    _path.mkDir("lib");

    auto current = doFile(_path.pathOf(_curListFile));
    if (current && current->appVersion != getAppVersionCode()) return restartForNewBuild();
    if (!current) current = doFile(files().packageFolder() / fListName);
    if (!current) return _endUpdate(OTHER_ERROR, "there is no packaged list");
    _fileList = std::move(*current);

    const std::string archive = settings_.libDir() + lcherZipName;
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
        return _endUpdate(type == RequestType::RES ? MD5_ERROR : OTHER_ERROR, "cannot save " + name);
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
    auto codeInUse = fileMd5(_path.pathOf(name));
    if (!codeInUse) codeInUse = fileMd5(files().packageFolder() / name);
    if (codeInUse == download_->code.finish()) {
        download_.reset();
        return _requestFromServer(fListName, RequestType::FLIST, settings_.listLimit);
    }

    if (!ZipReader(download_->file.path()).isOpen()) return _endUpdate(OTHER_ERROR, name + " is no archive");
    if (std::exchange(restarts_.forNewLauncher, true)) return _endUpdate(OTHER_ERROR, name + " keeps changing");
    if (!download_->file.commit()) return _endUpdate(OTHER_ERROR, "cannot save " + name);
    logLine("update: starting the new launcher");
    listener_.onRestart();
}

void Updater::_onFileListDownloaded(const std::string& text) {
    if (!_path.writefile(_newListFile, text)) return _endUpdate(OTHER_ERROR, "cannot save the list");
    auto list = FileList::parse(text);
    if (!list) return _endUpdate(OTHER_ERROR, "the server's list cannot be read");
    if (list->version == _fileList.version) {
        _path.remove(_newListFile);
        return _endUpdate(SUCCESSED, "up to date");
    }
    if (!hasOnlySafeNames(*list)) return _endUpdate(OTHER_ERROR, "the server's list has an unsafe name");

    _fileListNew = std::move(*list);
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
        if (known && known.mapped()->code == file.code) continue;
        if (known && checkFileWithMd5(_path.pathOf(file.name + updateFilePostfix), file.code)) {
            accept(file);
        } else {
            _needDownloadFiles.push_back(file);
            progress_._needDownloadSize += file.size;
        }
    }
    for (const auto& [name, file] : unmatched) _needRemoveFiles.emplace_back(name);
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
    if (!download_->file.commit()) return _endUpdate(MD5_ERROR, "cannot save " + file.name);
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
    for (const std::string& name : _downList) {
        if (!_path.rename(name + updateFilePostfix, name)) return _endUpdate(OTHER_ERROR, "cannot replace " + name);
    }
    for (const std::string& name : _needRemoveFiles) _path.remove(name);
    unpackNext();
}

void Updater::unpackNext() {
    if (_needUnCompressList.empty()) return commitList();
    const std::string name = std::move(_needUnCompressList.front());
    _needUnCompressList.pop_front();
    const bool unpacked = _path.unpack(name);
    _path.remove(name);
    if (!unpacked) return _endUpdate(OTHER_ERROR, "cannot unpack " + name);
    unpackTimer_ = scheduler().after(kSecondsPerArchive, [this] { unpackNext(); });
}

void Updater::commitList() {
    if (!_path.rename(_newListFile, _curListFile)) return _endUpdate(OTHER_ERROR, "cannot commit the list");
    _endUpdate(SUCCESSED, fmt::format("{} downloaded", _needDownloadFiles.size()));
}

void Updater::_endUpdate(UpdateRetType outcome, std::string_view reason) {
    logLine("update: {} ({})", kOutcomeNames[static_cast<int>(outcome)], reason);
    download_.reset();
    if (outcome != SUCCESSED) _path.remove(_curListFile);
    listener_.onEnd(outcome);
}

}  // namespace launcher
