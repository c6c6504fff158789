#include "update/launcher/UpdateFolder.h"

#include <algorithm>

#include "update/launcher/DraftFile.h"

namespace launcher {

namespace fs = std::filesystem;

bool isSafeName(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && name.find('\\') == name.npos && name.find('\0') == name.npos && path.is_relative() &&
           std::ranges::count(path, "..") == 0 && path.lexically_normal() != ".";
}

void removePath(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path UpdateFolder::pathOf(std::string_view name) const {
    if (!isSafeName(name)) return {};
    fs::path path = root_;
    for (const fs::path& part : fs::path(name)) {
        std::error_code ignored;
        if (path != root_ && fs::is_symlink(path, ignored)) return {};
        path /= part;
    }
    return path;
}

bool UpdateFolder::mkDir(std::string_view name) const {
    std::error_code error;
    fs::create_directory(pathOf(name), error);
    return !error;
}

bool UpdateFolder::writefile(std::string_view name, std::string_view data) const {
    DraftFile draft(pathOf(name));
    return draft.write(data) && draft.commit();
}

bool UpdateFolder::rename(std::string_view from, std::string_view to) const {
    std::error_code error;
    fs::rename(pathOf(from), pathOf(to), error);
    return !error;
}

void UpdateFolder::remove(std::string_view name) const {
    std::error_code ignored;
    fs::remove(pathOf(name), ignored);
}

}  // namespace launcher
