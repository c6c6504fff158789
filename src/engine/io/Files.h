#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
    /// The whole file, or nothing; that is not a miss.
    std::optional<std::string> tryRead(std::string_view name) const;
    /// The whole file; an absent one is reported as missing.
    std::optional<std::string> read(std::string_view name) const;

    const std::filesystem::path& writableFolder() const;
};

inline Files& files() {
    return Files::current();
}

/// Where the build puts the packaged files, found from the running program's own place.
std::filesystem::path defaultPackageFolder();

}  // namespace engine
