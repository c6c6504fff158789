#include "update/launcher/Unpacking.h"

#include <fmt/format.h>

#include <algorithm>

namespace launcher {

namespace fs = std::filesystem;

namespace {

/// What making one entry costs, counted as bytes written, so that a slice of folders or empty files stays short.
constexpr uint64_t kBytesPerEntry = 4 << 10;

}  // namespace

Unpacking::Unpacking(const UpdateFolder& folder, std::string_view archiveName, uint64_t mostBytes)
    : folder_(folder), archive_(folder.pathOf(archiveName)) {
    if (!archive_.isOpen()) {
        fail("it is no archive");
        return;
    }
    if (!std::ranges::all_of(archive_.entries(), isSafeName, &ZipReader::Entry::name)) {
        fail("it holds an unsafe name");
        return;
    }
    uint64_t total = 0;
    for (const ZipReader::Entry& entry : archive_.entries()) {
        if (!entry.isLink) total += std::min(entry.size, mostBytes + 1);
    }
    if (total > mostBytes) fail(fmt::format("it unpacks to more than {} bytes", mostBytes));
}

Unpacking::State Unpacking::step(uint64_t bytes) {
    for (uint64_t written = 0; state_ == State::Going && written < bytes;) {
        if (!stream_) {
            if (!openNext()) return fail("a folder cannot be made");
            written += kBytesPerEntry;
            continue;
        }
        const auto piece = stream_->next();
        if (!piece) return fail("an entry is damaged");
        if (piece->empty()) {
            stream_.reset();
            const bool saved = draft_->commit();
            draft_.reset();
            if (!saved) return fail("a file cannot be saved");
        } else if (!draft_->write(*piece)) {
            return fail("a file cannot be written");
        }
        written += piece->size();
    }
    return state_;
}

bool Unpacking::openNext() {
    if (next_ == archive_.entries().size()) {
        state_ = State::Done;
        return true;
    }
    const ZipReader::Entry& entry = archive_.entries()[next_++];
    if (entry.isLink) return true;
    const fs::path path = folder_.pathOf(entry.name);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return false;
    if (entry.name.ends_with('/')) return true;
    draft_.emplace(path);
    stream_.emplace(archive_, entry);
    return true;
}

Unpacking::State Unpacking::fail(std::string why) {
    stream_.reset();
    draft_.reset();
    failure_ = std::move(why);
    return state_ = State::Failed;
}

}  // namespace launcher
