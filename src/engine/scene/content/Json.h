#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/content/Expression.h"

namespace engine {

using Json = nlohmann::json;

/// The object in a file, which may have comments. An absent file is reported; a malformed one throws ContentError.
std::optional<Json> readJsonObject(std::string_view path);

[[noreturn]] void throwWithin(std::string_view place, const std::exception& error);

/// Runs `read`, and puts `place` in front of the message of whatever fault it finds.
template <class Read>
decltype(auto) within(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const ContentError& error) {
        throwWithin(place, error);
    } catch (const Json::exception& error) {
        throwWithin(place, error);
    }
}

/// The elements of a list, or else the value alone.
std::span<const Json> oneOrMany(const Json& value);
/// Takes a key out of an object; null when it has none.
Json extract(Json& object, std::string_view key);

}  // namespace engine
