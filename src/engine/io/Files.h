#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Current.h"

namespace engine {

/// The game's files. A relative name is tried under each search path, first in the update folder,
/// then in the mounted archives and then among the packaged files.
class Files : public Current<Files> {
public:
    Files(std::filesystem::path packageFolder, std::filesystem::path writableFolder);
    ~Files();

    /// Appends a prefix such as "res/". The empty prefix is always searched.
    void addSearchPath(std::string_view prefix);

    bool exists(std::string_view name) const;
    /// Where in the search a file is found, as its search path's and its folder's or archive's rank, earlier lower;
    /// nothing when it is absent.
    std::optional<std::pair<size_t, size_t>> placeOf(std::string_view name) const;
    /// The whole file, or nothing; that is not a miss.
    std::optional<std::string> tryRead(std::string_view name) const;
    /// Where the file lies, when that is a folder and not an archive: it can then be read a part at a time.
    std::optional<std::filesystem::path> pathOnDisk(std::string_view name) const;
    /// The whole file; an absent one is reported as missing.
    std::optional<std::string> read(std::string_view name) const;

    /// The sorted names of what a folder holds, over all places searched.
    std::vector<std::string> list(std::string_view folder) const;

    /// Mounts a zip archive between the update folder and the packaged files. False when it is no archive; true, and
    /// nothing opened again, when it is mounted already.
    bool mountArchive(const std::filesystem::path& archive);
    void unmountArchives();
    /// Forgets where names were found. Call it when files have come or gone.
    void purgeCachedEntries();

    const std::filesystem::path& packageFolder() const { return packageFolder_; }
    const std::filesystem::path& writableFolder() const { return writableFolder_; }
    std::filesystem::path updateFolder() const { return writableFolder_ / "upd"; }

private:
    void remount();
    /// The name with the search path under which it is found; empty when it is nowhere.
    const std::string& resolve(std::string_view name) const;

    std::filesystem::path packageFolder_;
    std::filesystem::path writableFolder_;
    std::vector<std::filesystem::path> archives_;
    std::vector<std::string> searchPaths_{""};
    mutable std::map<std::string, std::string, std::less<>> resolved_;
};

inline Files& files() {
    return Files::current();
}

/// The name of a picture drawn at `density` pixels to the point (2: "a/b@2x.png") that stands beside `path`, which has
/// one pixel to the point.
std::string denserFileName(std::string_view path, int density);

/// Where the build puts the packaged files, found from the running program's own place.
std::filesystem::path defaultPackageFolder();
/// The game's folder among the user's data.
std::filesystem::path defaultWritableFolder();

std::optional<std::string> readWholeFile(const std::filesystem::path& path);
/// Writes beside the file and renames, so that a kill leaves either the old content or the new.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);
/// As above, and on failure tells why the step that failed did.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, std::error_code& error);

}  // namespace engine
