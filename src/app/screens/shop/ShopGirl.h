#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace game {

/// The mall's keeper, who changes her pose and speaks at every second tap. A member of the screen that shows her.
class ShopGirl {
public:
    explicit ShopGirl(engine::Node& layout);
    ShopGirl(const ShopGirl&) = delete;
    ShopGirl& operator=(const ShopGirl&) = delete;

private:
    void createGirlTouchLayer();
    void onTapped();
    void showDialog(std::string_view picture);

    engine::Node& calm_;
    engine::Node& playful_;
    engine::Sprite& bubble_;
    int taps_ = 0;
};

}  // namespace game
