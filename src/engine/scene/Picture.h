#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

enum class Grey {
    None,
    Bright,  ///< 0.4 (r + g + b); ignores tint and opacity
    Dim,     ///< the card book's look for a card not yet collected
};

enum class Blend { Normal, Additive };

/// A whole image file or a frame of a sheet. It keeps its texture alive, whatever becomes of the caches.
struct Picture {
    /// An absent file or frame is reported and gives a picture that shows nothing, as does the empty name.
    static Picture fromFile(std::string_view path);
    static Picture fromFrame(std::string_view frameName);
    static bool hasFrame(std::string_view frameName);

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return region.size; }
    /// The texture coordinates of a point that is given in shares of the picture, from its lower left corner.
    Vec2 uvAt(Vec2 share) const;

    std::string name;
    std::shared_ptr<const Texture> texture;
    /// In pixels from the texture's top left corner.
    Rect region;
};

/// Makes the frames of a sheet available by name until the caches are purged. Loading it again costs nothing.
void loadSpriteSheet(std::string_view indexPath);

}  // namespace engine
