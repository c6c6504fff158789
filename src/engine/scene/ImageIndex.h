#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Picture.h"

namespace engine {

/// A JSON file that names the regions of one image: a sprite sheet's index or a bitmap font.
struct ImageIndex {
    struct Entry {
        Picture picture;
        float advance = 0;
    };

    /// Reads the regions listed under `key`. An absent or malformed file is reported and gives nothing.
    static std::optional<ImageIndex> load(std::string_view path, const char* key);

    std::vector<Entry> entries;
    float lineHeight = 0;
};

}  // namespace engine
