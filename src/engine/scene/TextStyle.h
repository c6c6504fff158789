#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// What decides where a text's characters go. A box side or a maximum width of 0 sets no limit.
struct TextStyle {
    float fontSize = 0;
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Middle;
    float maxWidth = 0;
    /// The least size that its letters are drawn at: a font size under it gives way to it, and a maxWidth shrinks the
    /// text no further. A bitmap font, which keeps its own size, is drawn larger.
    float leastSize = 0;
};

}  // namespace engine
