#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that answers a press with another picture or a zoom. Give it a handler with onTap.
class Button : public Sprite {
public:
    Button();
    explicit Button(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

    Button& setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    /// On unless the button was made with a pressed picture.
    Button& setPressZoom(bool zoom);
    /// A button that is not bright shows its disabled picture, or turns grey. It may still be touched.
    Button& setBright(bool bright);
    bool isBright() const { return bright_; }
    /// Bright and touchable, or neither.
    Button& setEnabled(bool enabled);
    /// The caption in its middle, made on first use.
    Label& title();

protected:
    Button(const Button& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override;
    void onPressPhase(TouchPhase phase, const Touch& touch, bool inside) override;
    void draw(Canvas& canvas, const Placement& placement) const override;

    /// What shows while it is bright and not pressed.
    virtual const Picture& restingPicture() const { return picture(); }

private:
    void applyBrightness();

    Picture pressedPicture_;
    Picture disabledPicture_;
    Label* title_ = nullptr;
    /// Where the middle was when the title was last placed.
    Vec2 middle_;
    bool zooms_ = true;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace engine
