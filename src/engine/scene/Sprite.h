#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// The borders of a nine-slice picture, which keep their size when the rest is stretched.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

enum class Grey {
    None,
    Bright,  ///< 0.4 (r + g + b); ignores tint and opacity
    Dim,     ///< the card book's look for a card not yet collected
};

enum class Blend { Normal, Additive };

/// A picture, anchored at its middle. It has its image's size until it is given one; then the image is stretched.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view path);

    /// An image file; the empty path shows nothing.
    Sprite& setTexture(std::string_view path);
    /// A frame of a loaded sheet.
    Sprite& setFrame(std::string_view frameName);
    /// The path or frame name last set.
    const std::string& texturePath() const;

    Sprite& setNineSlice(Insets insets);
    Sprite& setGrey(Grey grey);
    Grey grey() const;
    Sprite& setBlend(Blend blend);
};

/// Makes the frames of a sheet available by name until the caches are purged. Loading it again costs nothing.
void loadSpriteSheet(std::string_view indexPath);

}  // namespace engine
