#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {

class Canvas;
class TextLayout;
struct Placement;

struct Outline {
    Color color;
    float width = 0;
};

/// What a label measures and draws its text with.
class Font {
public:
    virtual ~Font() = default;

    /// Nothing for a character that the font lacks.
    virtual std::optional<float> advance(char32_t character, float fontSize) const = 0;
    virtual float lineHeight(float fontSize) const = 0;
    virtual void draw(Canvas& canvas, const TextLayout& text, const Placement& placement, Outline outline) const = 0;
};

}  // namespace engine
