#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace launcher {

/// A file that is written beside its place and takes that place only when it is whole.
class DraftFile {
public:
    /// An empty target makes a draft that cannot be written.
    explicit DraftFile(std::filesystem::path target);
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    /// Removes a draft that was not committed.
    ~DraftFile();

    /// False from the first failure on.
    bool write(std::string_view data);
    bool isGood() const { return file_ != nullptr; }
    /// Where what has been written so far can be read.
    const std::filesystem::path& path() const { return path_; }
    /// Replaces the target, and if that is a link, the link itself.
    bool commit();

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, &std::fclose};
};

}  // namespace launcher
