/*
 * Adds a selected state to a button and shows it in up to three ways: another resting picture, a
 * mark on top and a title colour. Changes of state go through setSelected, which refreshes the
 * looks through showSelection, while only a tap goes on to the handler.
 */
#include "engine/ui/CheckBox.h"

#include "engine/scene/Handler.h"
#include "engine/scene/Label.h"

namespace engine {

CheckBox::CheckBox() = default;

CheckBox::CheckBox(std::string_view normal, std::string_view selected) : Button(normal) {
    setSelectedPicture(selected);
}

// The handler is not copied, so a copy reports taps only once it is given its own.
CheckBox::CheckBox(const CheckBox& other)
    : Button(other),
      selectedPicture_(other.selectedPicture_),
      mark_(other.mark_ ? &copyPart(*other.mark_) : nullptr),
      titleColors_(other.titleColors_),
      selected_(other.selected_) {}

std::unique_ptr<Node> CheckBox::cloneSelf() const {
    return std::unique_ptr<Node>(new CheckBox(*this));
}

CheckBox& CheckBox::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected) showSelection();
    return *this;
}

CheckBox& CheckBox::onChange(std::function<void(bool)> handler) {
    onChange_ = std::move(handler);
    return *this;
}

CheckBox& CheckBox::setSelectedPicture(std::string_view path) {
    selectedPicture_ = Picture::fromFile(path);
    markDirty();
    return *this;
}

CheckBox& CheckBox::setMark(std::string_view path) {
    if (!mark_) mark_ = &addPart<Sprite>(0);
    mark_->setTexture(path).centerInParent();
    // Hides a new mark at once if the box is not selected.
    showSelection();
    return *this;
}

CheckBox& CheckBox::setTitleColors(Color normal, Color selected) {
    titleColors_ = {normal, selected};
    showSelection();
    return *this;
}

void CheckBox::onSizeChanged() {
    Button::onSizeChanged();
    if (mark_) mark_->centerInParent();
}

void CheckBox::onTapped() {
    setSelected(!selected_);
    callHandler(onChange_, selected_);
}

// Button::draw asks for this only when no pressed or disabled picture takes its place.
const Picture& CheckBox::restingPicture() const {
    return selected_ && selectedPicture_ ? selectedPicture_ : picture();
}

void CheckBox::showSelection() {
    if (mark_) mark_->setVisible(selected_);
    // Makes the title if there is none yet, but only once colours were set.
    if (titleColors_) title().setColor(selected_ ? titleColors_->second : titleColors_->first);
    markDirty();
}

}  // namespace engine
