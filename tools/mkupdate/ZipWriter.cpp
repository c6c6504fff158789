/*
 * Builds a zip archive in memory with libzip. zipOf opens an archive over a growing buffer, add
 * registers each entry with a fixed date and fixed permissions, closing writes it all into the
 * buffer, and the bytes are then read back.
 */
#include "mkupdate/ZipWriter.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace mkupdate {
namespace {

/// 1 January 1980, the format's first day.
constexpr uint16_t kDate = 1 << 5 | 1;
constexpr uint32_t kPermissions = 0644;

void require(bool succeeded, const std::string& what) {
    if (!succeeded) throw std::runtime_error("cannot zip " + what);
}

void add(zip_t* archive, const ZipEntry& entry) {
    // The final 0 leaves the data with the caller, and libzip reads it only on closing, so the
    // entries must live until then.
    zip_source_t* content = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const int64_t index = zip_file_add(archive, entry.name.c_str(), content, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when adding succeeds.
    if (index < 0) zip_source_free(content);
    require(index >= 0, entry.name);
    const uint32_t type = entry.type == std::filesystem::file_type::symlink ? S_IFLNK : S_IFREG;
    // Unix keeps the mode in the upper 16 bits: a regular file gets 0100644 there.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | kPermissions) << 16);
    zip_file_set_dostime(archive, index, 0, kDate, 0);
}

}  // namespace

std::string zipOf(const std::vector<ZipEntry>& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    // If anything throws before the close, this drops the archive unwritten. It is declared after
    // the buffer and so goes first.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           &zip_discard);
    require(archive != nullptr, "into memory");
    // The opened archive has taken over one reference and frees it on closing; this second one
    // keeps the buffer readable and belongs to the pointer above.
    zip_source_keep(buffer.get());
    for (const ZipEntry& entry : entries) add(archive.get(), entry);
    require(zip_close(archive.get()) == 0, "the entries");
    static_cast<void>(archive.release());  // closing has freed it

    zip_stat_t stat;
    require(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0, "nothing");
    std::string bytes(stat.size, '\0');
    // A short read counts as a failure.
    require(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "into memory");
    return bytes;
}

}  // namespace mkupdate
