#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "update/launcher/FileList.h"

namespace mkupdate {

struct ReleaseOptions {
    /// Holds res/, and perhaps packs/ with zip archives that the client is to unpack.
    std::filesystem::path package;
    /// The folder for a web server; empty for none.
    std::filesystem::path site;
    std::string bit = "32b";
    int appVersion = 1;
};

/// The archive in which a file below res/ ships; empty when it ships loose.
std::string_view archiveOf(std::string_view name);

/// The list of these files, with their folders and a version that changes whenever one of them does.
launcher::FileList listOf(std::vector<launcher::FileInfo> files, int appVersion);

/// Writes the two archives and the list into the package, and all that a client may ask for into the site.
/// False when nothing has changed since the last time. Throws when a file cannot be read or written.
bool makeRelease(const ReleaseOptions& options);

}  // namespace mkupdate
