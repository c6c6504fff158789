/*
 * Draws one picture over a node's rectangle, whole or as nine cells whose borders keep their size.
 * Files and sheet frames both go through setPicture, which reports the change and takes the
 * natural size from the picture. Drawing runs from draw to drawPicture, which settles the tint
 * before it hands the canvas its rectangles.
 */
#include "engine/scene/Sprite.h"

#include <array>

#include "engine/scene/Canvas.h"

namespace engine {
namespace {

/// Where the three slices of one axis begin and end: on the node, and as shares of the picture.
struct Cuts {
    std::array<float, 4> target;
    std::array<float, 4> share;
};

// Borders of 10 and 10 on a picture 40 long, drawn 100 long, give targets 0, 10, 90, 100 and
// shares 0, 0.25, 0.75, 1.
Cuts cut(float low, float high, float pictureLength, float targetLength) {
    // Borders that meet would leave nothing to stretch, so a pixel is kept between them.
    if (const float room = std::max(pictureLength - 1, 0.0f); low + high > room) {
        // Borders of 30 and 30 on a length of 41 have room for 40, so each becomes 20.
        const float factor = room / (low + high);
        low *= factor;
        high *= factor;
    }
    // On a target shorter than its borders these shrink in proportion and the middle is left
    // empty. The shares stay as they are, since they count along the picture.
    const float squeeze = low + high > targetLength ? targetLength / (low + high) : 1;
    return {{0, low * squeeze, targetLength - high * squeeze, targetLength},
            {0, low / pictureLength, 1 - high / pictureLength, 1}};
}

}  // namespace

Sprite::Sprite() {
    setAnchor(anchor::kCenter);
}

Sprite::Sprite(std::string_view path) : Sprite() {
    setTexture(path);
}

Sprite& Sprite::setTexture(std::string_view path) {
    return setPicture(Picture::fromFile(path));
}

Sprite& Sprite::setFrame(std::string_view frameName) {
    return setPicture(Picture::fromFrame(frameName));
}

Sprite& Sprite::setPicture(Picture picture) {
    // Compared before the move below, while picture_ is still the old one. Another region of the
    // same texture is no new content.
    if (picture.texture != picture_.texture) {
        markNewContent();
    } else if (picture.region != picture_.region) {
        markDirty();
    }
    picture_ = std::move(picture);
    setNaturalSize(picture_.size());
    return *this;
}

Sprite& Sprite::setNineSlice(Insets insets) {
    slices_ = insets;
    markDirty();
    return *this;
}

Sprite& Sprite::setGrey(Grey grey) {
    // The exchange returns the old value, so setting the same grey again marks nothing.
    if (std::exchange(grey_, grey) != grey) markNewContent();
    return *this;
}

Sprite& Sprite::setBlend(Blend blend) {
    if (std::exchange(blend_, blend) != blend) markDirty();
    return *this;
}

std::unique_ptr<Node> Sprite::cloneSelf() const {
    return std::make_unique<Sprite>(*this);
}

Color Sprite::tintAt(const Placement& placement) const {
    return grey_ == Grey::Bright ? Color::white() : placement.tint;
}

void Sprite::draw(Canvas& canvas, const Placement& placement) const {
    drawPicture(canvas, placement, picture_);
}

void Sprite::drawPicture(Canvas& canvas, const Placement& placement, const Picture& picture) const {
    if (!picture) return;
    const Placement tinted{placement.transform, tintAt(placement)};
    if (!slices_) return canvas.drawPicture(picture, {{}, size()}, tinted, blend_, grey_);

    // The shares follow the picture passed in, which need not be the sprite's own; the targets
    // follow the node's size.
    const Cuts x = cut(slices_->left, slices_->right, picture.size().width, size().width);
    const Cuts y = cut(slices_->bottom, slices_->top, picture.size().height, size().height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& across, const auto& up) {
                return Rect::between(across[column], up[row], across[column + 1], up[row + 1]);
            };
            canvas.drawPicture(picture, cell(x.target, y.target), tinted, blend_, grey_, cell(x.share, y.share));
        }
    }
}

}  // namespace engine
