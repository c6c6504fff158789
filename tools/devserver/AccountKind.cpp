/*
 * Converts between account kinds and their names by position in one array.
 */
#include "devserver/AccountKind.h"

#include <array>

namespace devserver {

namespace {

// Must keep the order of AccountKind, whose values are the indices here.
constexpr std::array<std::string_view, 3> kNames{"new", "veteran", "hoarder"};

}  // namespace

std::string_view accountName(AccountKind kind) {
    return kNames.at(static_cast<size_t>(kind));
}

std::optional<AccountKind> parseAccountKind(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<AccountKind>(i);
    }
    return std::nullopt;
}

}  // namespace devserver
