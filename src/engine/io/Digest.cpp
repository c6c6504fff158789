/*
 * Hashes data with MD5 and converts it to and from Base64 through OpenSSL's EVP calls. An Md5
 * takes its pieces in order through update and gives its digest once, by finish; md5 does all of
 * that for a single string.
 */
#include "engine/io/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cctype>

namespace engine {
namespace {

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

Md5::Md5() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr);
}

void Md5::update(std::string_view data) {
    EVP_DigestUpdate(context_.get(), data.data(), data.size());
}

std::string Md5::finish() {
    std::array<unsigned char, 16> digest{};
    EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string md5(std::string_view data) {
    Md5 digest;
    digest.update(data);
    return digest.finish();
}

std::string encodeBase64(std::string_view data) {
    // Each group of 3 bytes, full or not, takes 4 characters, and EVP_EncodeBlock writes a closing
    // zero too: 4 bytes need 8 + 1. The resize to its result drops that zero.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), reinterpret_cast<const unsigned char*>(data.data()),
                                static_cast<int>(data.size())));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c) != 0; });
    const size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
    if (digits.size() % 4 != 0 || padding > 2 || digits.find('=') < digits.size() - padding) return std::nullopt;
    std::string data(digits.size() / 4 * 3, '\0');
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives 3, and the resize below leaves 1.
    if (EVP_DecodeBlock(bytesOf(data), bytesOf(digits), static_cast<int>(digits.size())) != std::ssize(data))
        return std::nullopt;
    data.resize(data.size() - padding);
    return data;
}

}  // namespace engine
