#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace launcher {

/// A zip archive as it is, with nothing tidied or hidden, which is what checking a download needs.
class ZipReader {
public:
    struct Entry {
        uint64_t index;
        /// A folder's ends in a slash.
        std::string name;
        uint64_t size;
        bool isLink;
    };

    explicit ZipReader(const std::filesystem::path& path);

    bool isOpen() const { return archive_ != nullptr; }
    const std::vector<Entry>& entries() const { return entries_; }
    /// Hands the content over piece by piece. False when it is damaged or the sink refuses a piece.
    bool read(const Entry& entry, const std::function<bool(std::string_view)>& sink) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<Entry> entries_;
};

}  // namespace launcher
