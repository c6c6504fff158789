#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mkupdate {

struct ZipEntry {
    std::string name;
    std::string content;
    std::filesystem::file_type type = std::filesystem::file_type::regular;
};

/// The bytes of a zip archive, which depend on nothing but the entries. There must be at least one.
std::string zipOf(const std::vector<ZipEntry>& entries);

}  // namespace mkupdate
