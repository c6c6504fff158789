/*
 * Measures and draws text with up to three typefaces. Ordinary characters go through the same face
 * lookup for measuring and for drawing, so a glyph comes from the face that gave its width. draw()
 * turns the cells of a finished layout into placed glyphs and hands them to the canvas.
 */
#include "engine/scene/TrueTypeFont.h"

#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/scene/LineBreaks.h"
#include "engine/scene/TextLayout.h"

namespace engine {
namespace {

// As shares of the font size. Chinese characters reach 0.12 below the baseline, so this centres them on the line.
constexpr float kLineHeight = TextLayout::kLineToFontSize;
// Half of the line's spare height, plus the 0.12: a line height of 1.2 would give 0.22.
constexpr float kBaseline = (kLineHeight - 1) / 2 + 0.12f;

}  // namespace

// The first face that has the character wins, and missing faces are skipped.
const Typeface* TrueTypeFont::faceFor(char32_t character) const {
    for (const Typeface* face : {face_, fallback_, pictures_}) {
        if (face && face->advance(character)) return face;
    }
    return nullptr;
}

std::optional<float> TrueTypeFont::advance(char32_t character, float fontSize) const {
    // Makes layout possible with no face to ask: at size 20, a wide character takes 20 and another
    // 10.
    if (!face_ && !fallback_) return isWide(character) ? fontSize : fontSize / 2;
    const Typeface* face = faceFor(character);
    return face ? std::optional(*face->advance(character) * fontSize) : std::nullopt;
}

std::optional<float> TrueTypeFont::pictureAdvance(char32_t character, float fontSize) const {
    const auto share = pictures_ ? pictures_->advance(character) : std::nullopt;
    return share ? std::optional(*share * fontSize) : std::nullopt;
}

float TrueTypeFont::lineHeight(float fontSize) const {
    return kLineHeight * fontSize;
}

void TrueTypeFont::draw(Canvas& canvas, const TextLayout& text, const Placement& placement, Outline outline) const {
    const float fontSize = text.fontSize() * text.scale();
    const std::vector<PlacedGlyph>& glyphs = text.glyphs([&] {
        std::vector<PlacedGlyph> placed;
        placed.reserve(text.cells().size());
        for (const auto& cell : text.cells()) {
            // Cells without ink, or whose character no face has, get no glyph but keep their room
            // in the layout.
            const bool hasInk = cell.character > U' ' && !isShaping(cell.character);
            if (const Typeface* face = !hasInk ? nullptr : cell.isPicture ? pictures_ : faceFor(cell.character)) {
                placed.push_back({face, cell.character, cell.box.origin + Vec2{0, kBaseline * fontSize}});
            }
        }
        return placed;
    });
    if (outline.width > 0) {
        // Takes only the alpha of the tint, so the outline fades with the text but keeps its own
        // colour. It is drawn first, to lie under the letters.
        const Color color = modulate(outline.color, {.a = placement.tint.a});
        canvas.drawGlyphs({glyphs, fontSize, color, outline.width, placement.settledZoom}, placement.transform);
    }
    canvas.drawGlyphs({glyphs, fontSize, placement.tint, 0, placement.settledZoom}, placement.transform);
}

}  // namespace engine
