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
    /// The same for the character drawn as a coloured picture, as a following U+FE0F asks; nothing where the font
    /// has no such picture, and the character is drawn as text.
    virtual std::optional<float> pictureAdvance(char32_t, float) const { return std::nullopt; }
    virtual float lineHeight(float fontSize) const = 0;
    virtual void draw(Canvas& canvas, const TextLayout& text, const Placement& placement, Outline outline) const = 0;
};

}  // namespace engine
