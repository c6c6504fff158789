/*
 * Writes to a ".tmp" file beside the target and renames it over the target on commit.
 */
#include "update/launcher/DraftFile.h"

namespace launcher {

namespace fs = std::filesystem;

DraftFile::DraftFile(fs::path target) : target_(std::move(target)) {
    if (target_.empty()) return;
    path_ = fs::path(target_) += ".tmp";
    // Whatever lies there may be a link, so it is not opened but replaced.
    std::error_code ignored;
    fs::remove(path_, ignored);
    // With "x" the open fails if something exists at that path again.
    file_.reset(std::fopen(path_.c_str(), "wbx"));
    // Unbuffered, so readers of path() see each write at once.
    if (file_) std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

DraftFile::~DraftFile() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove(path_, ignored);
}

bool DraftFile::write(std::string_view data) {
    // Dropping the handle makes the failure permanent.
    if (file_ && !data.empty() && std::fwrite(data.data(), data.size(), 1, file_.get()) != 1) file_.reset();
    return isGood();
}

bool DraftFile::commit() {
    if (!file_ || std::fclose(file_.release()) != 0) return false;
    std::error_code error;
    fs::rename(path_, target_, error);
    // An empty path keeps the destructor from removing anything.
    if (!error) path_.clear();
    return !error;
}

}  // namespace launcher
