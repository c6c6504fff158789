#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/ProgressBar.h"

namespace engine {

/// A bar whose percentage follows the finger, in whole percent. Setting it from code calls nothing.
class Slider : public ProgressBar {
public:
    Slider();

    Slider& setThumb(std::string_view path);
    Slider& onChange(std::function<void(int percent)> handler);
};

}  // namespace engine
