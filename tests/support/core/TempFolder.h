/*
 * Makes a uniquely named folder below the system's temporary directory and helps tests fill it
 * with files.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"

namespace engine {

/// A fresh folder that goes, with all in it, when this does.
class TempFolder {
public:
    TempFolder() {
        // A writable string, because mkdtemp replaces the six X characters in place.
        std::string pattern = std::filesystem::temp_directory_path() / "peach-banner-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, std::string_view content) const { writeFileAtomically(path_ / name, content); }

private:
    std::filesystem::path path_;
};

}  // namespace engine
