/*
 * Reads a file as one JSON object and offers small helpers for taking JSON values apart, with
 * malformed input raised as ContentError.
 */
#include "engine/scene/content/Json.h"

#include <fmt/core.h>

#include "engine/io/Files.h"

namespace engine {

std::optional<Json> readJsonObject(std::string_view path) {
    const auto text = files().read(path);
    if (!text) return std::nullopt;
    try {
        Json json = Json::parse(*text, /*cb=*/nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (!json.is_object()) throw ContentError("the file must hold an object");
        return json;
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
}

void throwWithin(std::string_view place, const std::exception& error) {
    throw ContentError(fmt::format("{}: {}", place, error.what()));
}

std::span<const Json> oneOrMany(const Json& value) {
    // The span points into `value`, which must outlive it. Null counts as no element.
    if (value.is_array()) return value.get_ref<const Json::array_t&>();
    return {&value, value.is_null() ? 0u : 1u};
}

Json extract(Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    // Moved out before erase destroys the element. A missing key and one that holds null look the
    // same to the caller.
    Json value = std::move(*found);
    object.erase(found);
    return value;
}

}  // namespace engine
