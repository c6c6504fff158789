#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"

namespace engine {

/// Opens a resizable desktop window, where the mouse is the finger and Escape the back key. Closing it quits.
/// It is made smaller than `size` if that does not fit the display. Throws when there is no display.
std::unique_ptr<Host> openWindow(const std::string& title, std::optional<Size> size = std::nullopt);

}  // namespace engine
