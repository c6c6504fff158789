#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

/// The borders of a nine-slice picture, which keep their size when the rest is stretched.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A picture, anchored at its middle. It has its image's size until it is given one; then the image is stretched.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view path);

    /// An image file; the empty path shows nothing.
    Sprite& setTexture(std::string_view path);
    /// A frame of a loaded sheet.
    Sprite& setFrame(std::string_view frameName);
    Sprite& setPicture(Picture picture);
    const Picture& picture() const { return picture_; }
    /// The path or frame name last set.
    const std::string& texturePath() const { return picture_.name; }

    Sprite& setNineSlice(Insets insets);
    Sprite& setGrey(Grey grey);
    Grey grey() const { return grey_; }
    Sprite& setBlend(Blend blend);

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const Placement& placement) const override;

    /// Draws any picture over the node's rectangle, with this sprite's slices, grey and blend.
    void drawPicture(Canvas& canvas, const Placement& placement, const Picture& picture) const;
    /// The colour to draw with, which the bright grey overrides.
    Color tintAt(const Placement& placement) const;
    Blend blend() const { return blend_; }

private:
    Picture picture_;
    std::optional<Insets> slices_;
    Grey grey_ = Grey::None;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
