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

protected:
    Slider(const Slider& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onPressPhase(TouchPhase phase, const Touch& touch, bool inside) override;
    void arrange() override;

private:
    void letThumbBeDragged();
    void follow(TouchPhase phase, const Touch& touch);

    Sprite& thumb_;
    std::function<void(int)> onChange_;
};

}  // namespace engine
