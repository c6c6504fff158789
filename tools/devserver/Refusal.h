#pragma once

#include <stdexcept>
#include <string>

namespace devserver {

/// Ends a request: what it changed is undone, and the player gets the tip and a failed answer.
class Refusal : public std::runtime_error {
public:
    static constexpr int kFailed = -1;

    explicit Refusal(const std::string& tip, int code = kFailed) : runtime_error(tip), code_(code) {}

    /// The answer's `Succ`.
    int code() const { return code_; }

private:
    int code_;
};

/// An empty tip shows nothing, for codes that the client explains itself.
[[noreturn]] inline void refuse(const std::string& tip, int code = Refusal::kFailed) {
    throw Refusal(tip, code);
}

inline constexpr char kBadRequestTip[] = "無效的操作";
inline constexpr char kAlreadyClaimedTip[] = "已經領取過了";
inline constexpr char kCardBagFullTip[] = "卡片數量不能容納更多了";
inline constexpr char kArmBagFullTip[] = "裝備數量不能容納更多了";

/// The table's row for a key that a request names; refuses a key without one.
template <class Table>
const auto& rowOrRefuse(const Table& table, int key) {
    const auto* row = table.find(key);
    if (!row) refuse(kBadRequestTip);
    return *row;
}

/// The table's row for a key of the server's own; without one the request ends in the error hook.
template <class Table>
const auto& rowOf(const Table& table, int key) {
    const auto* row = table.find(key);
    if (!row) throw std::out_of_range(std::string(table.name()) + " has no row " + std::to_string(key));
    return *row;
}

}  // namespace devserver
