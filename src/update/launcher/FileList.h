#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/launcher/Notation.h"

namespace launcher {

struct FileInfo {
    /// Relative to the update server, to the update folder and to the package.
    std::string name;
    /// Without one the file passes unchecked.
    std::optional<std::string> code;
    /// For the progress display only.
    double size = 0;
    /// A zip archive to be unpacked into the update folder.
    bool needUnCompressDir = false;

    bool operator==(const FileInfo&) const = default;
};

/// What "flist.txt" says. Its names are as they came, and may be unsafe.
struct FileList {
    /// The native build code of the application that the list belongs to.
    std::optional<double> appVersion;
    /// Only ever compared.
    Value version;
    /// Parents before children.
    std::vector<std::string> dirPaths;
    std::vector<FileInfo> fileInfoList;

    /// Nothing when the text is no such record.
    static std::optional<FileList> parse(std::string_view text);
    std::string toText() const;

    bool operator==(const FileList&) const = default;
};

/// The list in a file, read as data. Nothing when the file is absent or holds none.
std::optional<FileList> doFile(const std::filesystem::path& path);

}  // namespace launcher
