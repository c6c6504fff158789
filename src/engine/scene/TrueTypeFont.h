#pragma once

#include <optional>

#include "engine/scene/Font.h"

namespace engine {

/// The outlines of one font file, as the host reads them.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// As a share of the font size; nothing for a character that the face lacks.
    virtual std::optional<float> advance(char32_t character) const = 0;
};

/// A face, a second one for the characters that it lacks, and a last one of pictures such as emoji. Without the first
/// two, text is measured but not drawn.
class TrueTypeFont final : public Font {
public:
    TrueTypeFont(const Typeface* face, const Typeface* fallback, const Typeface* pictures = nullptr)
        : face_(face), fallback_(fallback), pictures_(pictures) {}

    std::optional<float> advance(char32_t character, float fontSize) const override;
    std::optional<float> pictureAdvance(char32_t character, float fontSize) const override;
    float lineHeight(float fontSize) const override;
    void draw(Canvas& canvas, const TextLayout& text, const Placement& placement, Outline outline) const override;

private:
    const Typeface* faceFor(char32_t character) const;

    const Typeface* face_;
    const Typeface* fallback_;
    const Typeface* pictures_;
};

}  // namespace engine
