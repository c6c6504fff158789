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
    Button& setPressZoom(bool zoom);
    /// A button that is not bright shows its disabled picture, or turns grey. It may still be touched.
    Button& setBright(bool bright);
    bool isBright() const;
    /// Bright and touchable, or neither.
    Button& setEnabled(bool enabled);
    /// The caption in its middle, made on first use.
    Label& title();
};

}  // namespace engine
