#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

/// The mall's keeper, who changes her pose and speaks at every second tap. A member of the screen that shows her.
class ShopGirl {
public:
    explicit ShopGirl(Node& layout);
    ShopGirl(const ShopGirl&) = delete;
    ShopGirl& operator=(const ShopGirl&) = delete;

private:
    void createGirlTouchLayer();
    void onTapped();
    void showDialog(std::string_view picture);

    Node& calm_;
    Node& playful_;
    Sprite& bubble_;
    int taps_ = 0;
};

}  // namespace game
