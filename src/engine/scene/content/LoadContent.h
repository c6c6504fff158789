#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/content/Json.h"

namespace engine {

/// What `parse` makes of a JSON file, cached. An absent or malformed file is reported and gives null.
template <class T, class Parse>
std::shared_ptr<const T> loadContent(std::string_view path, Parse parse) {
    return assets().get<T>(path, [&]() -> std::shared_ptr<const T> {
        try {
            return within(path, [&]() -> std::shared_ptr<const T> {
                auto source = readJsonObject(path);
                return source ? std::make_shared<T>(parse(std::move(*source))) : nullptr;
            });
        } catch (const ContentError& error) {
            writeLog(LogKind::Error, error.what());
            return nullptr;
        }
    });
}

}  // namespace engine
