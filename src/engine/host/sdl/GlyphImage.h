#pragma once

#include <optional>

#include "engine/host/Image.h"

namespace engine {

/// A glyph's coverage, in the alpha of an image, and where the pen stands on that image.
struct GlyphImage {
    /// Without the empty rows and columns around it; nothing when it is all empty.
    std::optional<GlyphImage> trimmed() const;
    /// Grown by a round brush of that radius, as premultiplied white inside a clear border.
    GlyphImage spread(float radius) const;

    Image image;
    int penX = 0;
    int penY = 0;
};

}  // namespace engine
