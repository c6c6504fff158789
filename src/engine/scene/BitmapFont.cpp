#include "engine/scene/BitmapFont.h"

#include "engine/base/Text.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/TextLayout.h"

namespace engine {
namespace {

/// The width of a space that the font leaves out, as a share of the line's height.
constexpr float kSpaceShare = 0.3f;

}  // namespace

BitmapFont::BitmapFont(const ImageIndex& index) : lineHeight_(index.lineHeight) {
    for (const auto& entry : index.entries) {
        const std::u32string name = decodeUtf8(entry.picture.name);
        if (name.size() == 1) glyphs_.emplace(name.front(), entry);
    }
}

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view path) {
    return assets().get<BitmapFont>(path, [path] {
        const auto index = ImageIndex::load(path, "glyphs");
        return index ? std::make_shared<const BitmapFont>(*index) : nullptr;
    });
}

std::optional<float> BitmapFont::advance(char32_t character, float) const {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second.advance;
    return character == U' ' ? std::optional(lineHeight_ * kSpaceShare) : std::nullopt;
}

void BitmapFont::draw(Canvas& canvas, const TextLayout& text, const Placement& placement, Outline) const {
    for (const auto& cell : text.cells()) {
        const auto found = glyphs_.find(cell.character);
        if (found == glyphs_.end()) continue;
        const Picture& picture = found->second.picture;
        const Size size(picture.size().width * text.scale(), picture.size().height * text.scale());
        // A picture wider than its advance, as an outlined one is, overhangs on both sides.
        canvas.drawPicture(picture, {cell.box.center() - size.center(), size}, placement);
    }
}

}  // namespace engine
