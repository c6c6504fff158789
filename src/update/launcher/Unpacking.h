#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "update/launcher/DraftFile.h"
#include "update/launcher/UpdateFolder.h"
#include "update/launcher/ZipReader.h"

namespace launcher {

/// Unpacks a zip archive that lies in "upd/" a slice at a time, so that a large one does not hold up the frames. Links
/// are left out. An unsafe name, or more bytes in all than the limit, stops the work before anything is written; an
/// entry that holds more than it says stops it when it does. Each file takes its place only when it is whole.
class Unpacking {
public:
    enum class State { Going, Done, Failed };

    Unpacking(const UpdateFolder& folder, std::string_view archiveName, uint64_t mostBytes);

    /// Writes about so many bytes more, each entry counting a few KiB, and then tells how it stands.
    State step(uint64_t bytes);
    /// Why it failed.
    const std::string& failure() const { return failure_; }

private:
    State fail(std::string why);
    /// False when the folder for the next entry cannot be made.
    bool openNext();

    const UpdateFolder& folder_;
    ZipReader archive_;
    size_t next_ = 0;
    /// The entry being written. It reads from the archive, so it comes after it.
    std::optional<ZipReader::Stream> stream_;
    std::optional<DraftFile> draft_;
    State state_ = State::Going;
    std::string failure_;
};

}  // namespace launcher
