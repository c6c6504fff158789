#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Font.h"
#include "engine/scene/ImageIndex.h"

namespace engine {

/// Characters cut from one image, each centred on the line's height.
class BitmapFont final : public Font {
public:
    explicit BitmapFont(const ImageIndex& index);

    /// Cached. An absent or malformed file is reported and gives null.
    static std::shared_ptr<const BitmapFont> load(std::string_view path);

    std::optional<float> advance(char32_t character, float fontSize) const override;
    float lineHeight(float) const override { return lineHeight_; }
    void draw(Canvas& canvas, const TextLayout& text, const Placement& placement, Outline outline) const override;

private:
    std::unordered_map<char32_t, ImageIndex::Entry> glyphs_;
    float lineHeight_;
};

}  // namespace engine
