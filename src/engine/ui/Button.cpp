/*
 * Draws a sprite whose picture, zoom and greyness follow two flags, whether it is pressed and
 * whether it is bright. Touch phases set the first and callers the second; draw then picks the
 * picture from both. The title is an optional part that follows the middle and dims with the
 * button.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Label.h"

namespace engine {
namespace {

constexpr float kPressZoom = 1.06f;
constexpr int kTitleZ = 1;
constexpr float kDimTitleOpacity = 150;

}  // namespace

Button::Button() {
    setTouchEnabled(true);
}

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) : Button() {
    setPictures(normal, pressed, disabled);
    // Decided only here: a later setPictures leaves the zoom as it is, even if it brings a pressed
    // picture.
    zooms_ = pressed.empty();
}

Button::Button(const Button& other)
    : Sprite(other),
      pressedPicture_(other.pressedPicture_),
      disabledPicture_(other.disabledPicture_),
      title_(other.title_ ? &copyPart(*other.title_) : nullptr),
      middle_(other.middle_),
      zooms_(other.zooms_),
      bright_(other.bright_) {}

std::unique_ptr<Node> Button::cloneSelf() const {
    return std::unique_ptr<Node>(new Button(*this));
}

Button& Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setTexture(normal);
    pressedPicture_ = Picture::fromFile(pressed);
    disabledPicture_ = Picture::fromFile(disabled);
    if (!bright_) applyBrightness();
    markDirty();
    return *this;
}

Button& Button::setPressZoom(bool zoom) {
    zooms_ = zoom;
    return *this;
}

Button& Button::setBright(bool bright) {
    if (std::exchange(bright_, bright) != bright) applyBrightness();
    return *this;
}

Button& Button::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    return setBright(enabled);
}

Label& Button::title() {
    if (!title_) {
        title_ = &addPart<Label>(kTitleZ);
        title_->setAlignment(HAlign::Center).setPosition(middle_);
        // A title made while the button is dimmed has to be dimmed too.
        if (!bright_) applyBrightness();
    }
    return *title_;
}

void Button::applyBrightness() {
    setGrey(bright_ || disabledPicture_ ? Grey::None : Grey::Dim);
    if (title_) title_->setOpacity(bright_ ? 255 : kDimTitleOpacity);
    markDirty();
}

void Button::onSizeChanged() {
    // Moving by the difference keeps an offset given to the title: when the middle goes from (50,
    // 20) to (100, 20), a title at (50, 25) goes to (100, 25).
    const Vec2 shift = size().center() - std::exchange(middle_, size().center());
    if (title_) title_->setPosition(title_->position() + shift);
}

void Button::onPressPhase(TouchPhase phase, const Touch&, bool inside) {
    pressed_ = inside && (phase == TouchPhase::Began || phase == TouchPhase::Moved);
    setDrawnZoom(pressed_ && zooms_ && bright_ ? kPressZoom : 1);
    markDirty();
}

void Button::draw(Canvas& canvas, const Placement& placement) const {
    const Picture& special = bright_ ? pressedPicture_ : disabledPicture_;
    // The disabled picture needs no press to show; the pressed one does.
    const bool showsSpecial = special && (pressed_ || !bright_);
    drawPicture(canvas, placement, showsSpecial ? special : restingPicture());
}

}  // namespace engine
