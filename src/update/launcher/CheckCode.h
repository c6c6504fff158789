#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Digest.h"

namespace launcher {

/// The check code of data that comes in pieces: the MD5 digest of its `hex` text, not of its bytes.
class CheckCode {
public:
    void update(std::string_view data);
    /// In lower case. Ends the computation.
    std::string finish() { return digest_.finish(); }

private:
    engine::Md5 digest_;
};

/// Each byte as two upper-case hexadecimal digits.
std::string hex(std::string_view data);

std::string fileDataMd5(std::string_view data);
/// Nothing when the file cannot be read.
std::optional<std::string> fileMd5(const std::filesystem::path& path);
/// Without a code, every file that can be read passes.
bool checkFileWithMd5(const std::filesystem::path& path, const std::optional<std::string>& code);

}  // namespace launcher
