#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_file;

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

    /// One entry's content, read a piece at a time. It must not outlive its archive.
    class Stream {
    public:
        Stream(const ZipReader& archive, const Entry& entry);
        /// The next piece; empty at the end. Nothing when the content is damaged or longer than it says.
        std::optional<std::string_view> next();

    private:
        std::unique_ptr<zip_file, int (*)(zip_file*)> file_;
        uint64_t size_;
        uint64_t total_ = 0;
        std::string piece_;
    };

private:
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<Entry> entries_;
};

}  // namespace launcher
