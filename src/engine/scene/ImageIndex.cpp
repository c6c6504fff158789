/*
 * Reads a JSON index and its texture into a list of named regions, and gives either the whole
 * index or nothing.
 */
#include "engine/scene/ImageIndex.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Texture.h"

namespace engine {

std::optional<ImageIndex> ImageIndex::load(std::string_view path, const char* key) {
    const auto text = files().read(path);
    if (!text) return std::nullopt;
    try {
        const auto json = nlohmann::json::parse(*text);
        // "ui/a.json" gives "ui/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
        const std::string folder(path.substr(0, path.rfind('/') + 1));
        const auto texture = Texture::load(folder + json.at("image").get<std::string>());
        if (!texture) return std::nullopt;

        ImageIndex index{.lineHeight = json.value("lineHeight", 0.0f)};
        for (const auto& [name, value] : json.at(key).items()) {
            const auto number = [&numbers = value](size_t i) { return numbers.at(i).get<float>(); };
            const Rect region{{number(0), number(1)}, {number(2), number(3)}};
            // [0, 0, 8, 10] advances by its width, 8, and a fifth number replaces that. With fewer
            // than four, at() throws and the whole file is rejected.
            index.entries.push_back({{name, texture, region}, value.size() > 4 ? number(4) : region.size.width});
        }
        return index;
    } catch (const nlohmann::json::exception& error) {
        onUncaughtError(fmt::format("{}: {}", path, error.what()));
        return std::nullopt;
    }
}

}  // namespace engine
