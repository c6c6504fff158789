/*
 * Computes MD5 check codes over the hexadecimal text of data, for memory and for files, and
 * compares them with expected ones.
 */
#include "update/launcher/CheckCode.h"

#include <fstream>

namespace launcher {
namespace {

constexpr size_t kPieceBytes = 16 << 10;

}  // namespace

void CheckCode::update(std::string_view data) {
    // Cutting the data does not change the code, since the pieces' hex texts join up to the hex of
    // the whole; it only bounds the memory used.
    for (size_t start = 0; start < data.size(); start += kPieceBytes)
        digest_.update(hex(data.substr(start, kPieceBytes)));
}

std::string hex(std::string_view data) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text(data.size() * 2, '\0');
    char* next = text.data();
    // The byte must be unsigned, or the shift could give a negative index.
    for (const unsigned char byte : data) {
        *next++ = kDigits[byte >> 4];
        *next++ = kDigits[byte & 0xF];
    }
    return text;
}

std::string fileDataMd5(std::string_view data) {
    CheckCode code;
    code.update(data);
    return code.finish();
}

std::optional<std::string> fileMd5(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string piece(kPieceBytes, '\0');
    CheckCode code;
    while (file) {
        file.read(piece.data(), std::ssize(piece));
        // The last piece may be short, so only the bytes just read count.
        code.update(std::string_view(piece).substr(0, file.gcount()));
    }
    // Stopping anywhere but at the end means a failed open or read.
    return file.eof() ? std::optional(code.finish()) : std::nullopt;
}

// The comparison is exact, so an expected code must be in lower case.
bool checkFileWithMd5(const std::filesystem::path& path, const std::optional<std::string>& code) {
    const auto actual = fileMd5(path);
    return actual && (!code || actual == code);
}

}  // namespace launcher
