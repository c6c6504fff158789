#pragma once

#include <optional>

#include "engine/host/Image.h"

namespace engine {

/// A glyph's coverage, in the alpha of an image, and where the pen stands on that image. A coloured glyph, such as an
/// emoji, has its colours too, not premultiplied.
struct GlyphImage {
    /// Without the empty rows and columns around it; nothing when it is all empty.
    std::optional<GlyphImage> trimmed() const;
    /// Grown by a round brush of that radius, as premultiplied white inside a clear border. A coloured glyph that is
    /// not grown keeps its colours, premultiplied.
    GlyphImage spread(float radius) const;
    /// Enlarged or reduced by that factor, each pixel the mean of what it covers.
    GlyphImage scaled(float factor) const;
    /// Whether any pixel with ink is other than white.
    bool hasColours() const;

    Image image;
    int penX = 0;
    int penY = 0;
    bool isColoured = false;
};

}  // namespace engine
