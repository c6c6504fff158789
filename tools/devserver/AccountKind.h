#pragma once

#include <optional>
#include <string_view>

namespace devserver {

/// The prepared accounts.
enum class AccountKind {
    New,      ///< no name or camp yet
    Veteran,  ///< past the tutorial, rich, and with every feature open
    Hoarder,  ///< a veteran with the largest bag that fits one message
};

/// "new", "veteran" or "hoarder".
std::string_view accountName(AccountKind kind);
std::optional<AccountKind> parseAccountKind(std::string_view name);

}  // namespace devserver
