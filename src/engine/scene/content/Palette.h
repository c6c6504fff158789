#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

inline constexpr std::string_view kPaletteFile = "styles/palette.json";
/// The palette's colour of the bands beside a screen of another shape, which the launcher and the game both paint.
inline constexpr std::string_view kBandsColour = "ink";

/// The colour of "#rrggbb", "#rrggbbaa", a palette name or "name/alpha". Throws ContentError.
Color parseColor(std::string_view text);
/// The path behind a font name of the palette; any other text as it is.
std::string fontPath(std::string_view name);

}  // namespace engine
