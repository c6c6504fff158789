#pragma once

#include <filesystem>
#include <string_view>

namespace launcher {

/// Whether the name stays below the folder that it is joined to: not absolute, and without "..", backslash or NUL.
bool isSafeName(std::string_view name);

/// Removes a file, or a folder with all in it. It follows no links and ignores failures.
void removePath(const std::filesystem::path& path);

/// "upd/", through which every name from outside must go, so that nothing beyond it is touched.
class UpdateFolder {
public:
    explicit UpdateFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    /// The empty path, with which every operation fails, when the name is unsafe or leads through a link.
    std::filesystem::path pathOf(std::string_view name) const;

    /// Makes one level. True also when it exists.
    bool mkDir(std::string_view name) const;
    /// All or nothing.
    bool writefile(std::string_view name, std::string_view data) const;
    bool rename(std::string_view from, std::string_view to) const;
    void remove(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace launcher
