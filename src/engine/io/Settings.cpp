/*
 * Holds string pairs in memory and mirrors them to one JSON file, read at construction and
 * rewritten whole on a change. The typed getters go through getString, so a value's type lies only
 * in how it is asked for.
 */
#include "engine/io/Settings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"

namespace engine {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = readWholeFile(file_);
    if (!text) return;
    // With exceptions off, broken JSON gives a value that is no object, so it is set aside just
    // like a file with a single non-string value.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (stored.is_object() && std::ranges::all_of(stored, [](const auto& value) { return value.is_string(); })) {
        for (const auto& [key, value] : stored.items()) values_[key] = value.get<std::string>();
        return;
    }
    const auto aside = std::filesystem::path(file_) += ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file_, aside, ignored);
    logLine("the settings are damaged; starting from the defaults and keeping them as {}", aside.string());
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::string(fallback) : entry->second;
}

int64_t Settings::getInteger(std::string_view key, int64_t fallback) const {
    return parseInteger(getString(key)).value_or(fallback);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    // Only the exact text "true" counts: a stored "1" gives false even when the fallback is true.
    return getString(key, fallback ? "true" : "false") == "true";
}

void Settings::setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = value;
    // Bytes that are not UTF-8 are replaced; by default dump would throw on them.
    const std::string text = nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::error_code cause;
    const bool saved = writeFileAtomically(file_, text, cause);
    // Failures in a row are told once: fail, fail, save, fail emits at the first and the last.
    if (saved || std::exchange(isFailing_, true)) {
        isFailing_ = !saved;
        return;
    }
    const int code = cause.value();
    const bool full = code == ENOSPC || code == EDQUOT || code == EFBIG;
    logLine("cannot save the settings to {}: {}", file_.string(), full ? "the disk is full" : cause.message());
    saveFailed_.emit(full ? SaveFailure::NoSpace : SaveFailure::NotWritable);
}

}  // namespace engine
