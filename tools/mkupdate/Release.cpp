/*
 * Packs a package into two zip archives and a list of checksums, and puts what clients fetch into
 * a site folder. makeRelease leads: it compares a stamp of the files with the stored one, sorts
 * each file by archiveOf into an archive or among the loose ones, writes archives and list,
 * publishes them, and stores a new stamp. The order matters, because the list needs the finished
 * game archive and the stamp covers everything written before it. If a step throws, no new stamp
 * is stored.
 */
#include "mkupdate/Release.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/io/Files.h"
#include "mkupdate/ZipWriter.h"
#include "update/launcher/CheckCode.h"
#include "update/launcher/LauncherSettings.h"

namespace mkupdate {
namespace {

namespace fs = std::filesystem;
using namespace launcher;

constexpr char kPacksFolder[] = "packs/";
constexpr char kStampName[] = "released.stamp";
constexpr std::array<std::string_view, 3> kLauncherFiles{"res/launcher/", "res/gameloading/", "res/bg/updateBg.png"};

std::string read(const fs::path& path) {
    if (auto content = engine::readWholeFile(path)) return std::move(*content);
    throw std::runtime_error("cannot read " + path.string());
}

void write(const fs::path& path, std::string_view content) {
    if (!engine::writeFileAtomically(path, content)) throw std::runtime_error("cannot write " + path.string());
}

/// Sorted, and relative to `root`.
std::set<std::string> filesBelow(const fs::path& root, std::initializer_list<const char*> folders) {
    // A directory is walked in no fixed order; the set makes the archives and the list come out
    // the same each time.
    std::set<std::string> names;
    for (const char* folder : folders) {
        // A missing folder counts as empty, so packs/ is optional.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root));
        }
    }
    return names;
}

/// Changes with the options and with the size or time of anything that is read or written.
std::string stampOf(const ReleaseOptions& options) {
    std::string facts = fmt::format("{} {}", options.bit, options.appVersion);
    for (const fs::path& root : {options.package, options.site}) {
        if (root.empty()) continue;
        // The stamp file lies outside these folders, so writing it does not change the next stamp.
        std::set<std::string> names = filesBelow(root, {"res", "lib", kPacksFolder});
        if (fs::exists(root / fListName)) names.insert(fListName);
        for (const std::string& name : names) {
            const fs::path path = root / name;
            facts += fmt::format("\n{} {} {}", path.string(), fs::file_size(path),
                                 fs::last_write_time(path).time_since_epoch().count());
        }
    }
    return engine::md5(facts);
}

FileInfo describe(const fs::path& package, const std::string& name) {
    const auto code = fileMd5(package / name);
    if (!code) throw std::runtime_error("cannot read " + name);
    // The last field is true for what lies in packs/.
    return {name, code, static_cast<double>(fs::file_size(package / name)), name.starts_with(kPacksFolder)};
}

/// Files are only ever replaced, never changed in place, so a hard link is as good as a copy.
void publish(const ReleaseOptions& options, const std::string& name) {
    const fs::path source = options.package / name, target = options.site / name;
    fs::create_directories(target.parent_path());
    // Neither the link nor the plain copy would replace an existing file. Removing the name also
    // leaves alone any other file that shares its content through a hard link.
    fs::remove(target);
    std::error_code error;
    fs::create_hard_link(source, target, error);
    // Hard links cannot cross file systems, for one.
    if (error) fs::copy_file(source, target);
}

}  // namespace

std::string_view archiveOf(std::string_view name) {
    const auto isLaunchers = [name](std::string_view start) {
        // An entry ending in a slash stands for a whole folder; one that names a file also covers
        // its denser variant for scale 2.
        return name.starts_with(start) || (!start.ends_with('/') && name == engine::denserFileName(start, 2));
    };
    if (std::ranges::any_of(kLauncherFiles, isLaunchers)) return lcherZipName;
    return name.starts_with("res/db/") || name.ends_with(".json") ? kGameZipName : "";
}

FileList listOf(std::vector<FileInfo> files, int appVersion) {
    std::set<std::string> folders;
    for (const FileInfo& file : files) {
        // Collects every parent folder: "res/db/a.csv" adds "res" and "res/db".
        for (size_t end = file.name.find('/'); end != std::string::npos; end = file.name.find('/', end + 1)) {
            folders.insert(file.name.substr(0, end));
        }
    }
    FileList list{appVersion, {}, {folders.begin(), folders.end()}, std::move(files)};
    // The hash is taken while the version is still empty, so it depends only on the rest of the
    // list.
    list.version = {engine::md5(list.toText())};
    return list;
}

bool makeRelease(const ReleaseOptions& options) {
    const fs::path stampFile = options.package / kStampName;
    // Without a stamp file there is no value to match, so the release is made.
    if (engine::readWholeFile(stampFile) == stampOf(options)) return false;

    std::map<std::string_view, std::vector<ZipEntry>> archives;
    std::vector<FileInfo> files;
    // Leaves out lib/, where the archives go, so those of an earlier run are not taken in again.
    for (const std::string& name : filesBelow(options.package, {"res", kPacksFolder})) {
        if (const std::string_view archive = archiveOf(name); archive.empty()) {
            files.push_back(describe(options.package, name));
        } else {
            archives[archive].push_back({name, read(options.package / name)});
        }
    }
    const std::string libDir = LauncherSettings{.GAME_BIT = options.bit}.libDir();
    for (const char* archive : {lcherZipName, kGameZipName}) {
        // The lookup creates an empty entry for an archive that got no files; zipOf needs at least
        // one.
        if (archives[archive].empty()) throw std::runtime_error(fmt::format("nothing is baked for {}", archive));
        write(options.package / libDir / archive, zipOf(archives[archive]));
    }
    // Only now, as size and checksum are read from the written file. The launcher's archive is
    // published below but is not in the list.
    files.push_back(describe(options.package, libDir + kGameZipName));
    write(options.package / fListName, listOf(files, options.appVersion).toText());

    if (!options.site.empty()) {
        for (const FileInfo& file : files) publish(options, file.name);
        publish(options, libDir + lcherZipName);
        // Last, so that no client hears of a file that is not there yet.
        publish(options, fListName);
    }
    // Computed afresh, since the files written above count too; the stamp from the start would not
    // match on the next run.
    write(stampFile, stampOf(options));
    return true;
}

}  // namespace mkupdate
