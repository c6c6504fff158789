#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Current.h"
#include "engine/base/Signal.h"

namespace engine {

/// Why a change could not be saved.
enum class SaveFailure {
    NoSpace,
    NotWritable,
};

/// The player's key-value store. Every change is saved at once and atomically.
class Settings : public Current<Settings> {
public:
    /// A damaged file is kept aside under the suffix ".damaged", and the store starts empty.
    explicit Settings(std::filesystem::path file);

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int64_t getInteger(std::string_view key, int64_t fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, int64_t value) { setString(key, std::to_string(value)); }
    void setBool(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }

    /// Hears of a change that cannot be saved, the first since the last that could. The change still holds until the
    /// program ends.
    Subscription onSaveFailure(std::function<void(SaveFailure)> listener) {
        return saveFailed_.connect(std::move(listener));
    }

private:
    std::filesystem::path file_;
    bool isFailing_ = false;
    Signal<SaveFailure> saveFailed_;
    std::map<std::string, std::string, std::less<>> values_;
};

inline Settings& settings() {
    return Settings::current();
}

}  // namespace engine
