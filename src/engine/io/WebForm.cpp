#include <fmt/format.h>

#include <cctype>

#include "engine/io/Http.h"

// Apart from the transfers, so that a stand-in web client can share these.
namespace engine {

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string encodeForm(const HttpForm& form) {
    std::string fields;
    for (const auto& [name, value] : form) {
        fields += fmt::format("{}{}={}", fields.empty() ? "" : "&", percentEncode(name), percentEncode(value));
    }
    return fields;
}

}  // namespace engine
