#pragma once

#include "engine/scene/Sprite.h"

/// Greys a picture out, and gives it its colours back.
namespace game::GrayFilter {

inline void setNodeGray(engine::Sprite& sprite) {
    sprite.setGrey(engine::Grey::Bright);
}
inline void setNodeColorBack(engine::Sprite& sprite) {
    sprite.setGrey(engine::Grey::None);
}

// Image views and widgets are sprites too.
inline constexpr auto& setImageViewGray = setNodeGray;
inline constexpr auto& setWidgetGray = setNodeGray;
inline constexpr auto& setWidgetColorBack = setNodeColorBack;

}  // namespace game::GrayFilter
