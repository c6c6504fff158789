/*
 * Lists a zip archive's entries when it is opened, then unpacks a chosen one in pieces through a
 * stream that checks length and checksum as it goes. An archive that can't be opened leaves the
 * reader without a handle, which callers must test first.
 */
#include "update/launcher/ZipReader.h"

#include <sys/stat.h>
#include <zip.h>

namespace launcher {
namespace {

constexpr size_t kPieceBytes = 64 << 10;

// Unix tools keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, a link. If the
// attributes can't be read, the zeros stand and the answer is false.
bool isLink(zip_t* archive, uint64_t index) {
    uint8_t system = 0;
    uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

}  // namespace

ZipReader::ZipReader(const std::filesystem::path& path) : archive_(nullptr, &zip_discard) {
    // The library takes an empty file for an archive without entries.
    std::error_code error;
    if (std::filesystem::file_size(path, error) == 0 || error) return;
    archive_.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));

    const int64_t count = archive_ ? zip_get_num_entries(archive_.get(), 0) : 0;
    for (int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &stat) != 0) {
            archive_.reset();
            return;
        }
        entries_.push_back({stat.index, stat.name, stat.size, isLink(archive_.get(), index)});
    }
}

// An entry without content succeeds without calling the sink. On false, the sink may already hold
// earlier pieces.
bool ZipReader::read(const Entry& entry, const std::function<bool(std::string_view)>& sink) const {
    Stream stream(*this, entry);
    for (;;) {
        const auto piece = stream.next();
        if (!piece) return false;
        if (piece->empty()) return true;
        if (!sink(*piece)) return false;
    }
}

ZipReader::Stream::Stream(const ZipReader& archive, const Entry& entry)
    : file_(zip_fopen_index(archive.archive_.get(), entry.index, 0), &zip_fclose),
      size_(entry.size),
      piece_(kPieceBytes, '\0') {}

// The view points into `piece_`, so the next call overwrites it.
std::optional<std::string_view> ZipReader::Stream::next() {
    if (!file_) return std::nullopt;
    // The checksum is compared by the read that meets the end.
    const int64_t length = zip_fread(file_.get(), piece_.data(), piece_.size());
    if (length < 0) return std::nullopt;
    total_ += length;
    if (total_ > size_) return std::nullopt;
    return std::string_view(piece_).substr(0, length);
}

}  // namespace launcher
