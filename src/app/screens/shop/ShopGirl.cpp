/*
 * Swaps two pose nodes as the player taps them and shows the speech bubble that goes with the new
 * pose. Both nodes share one tap count.
 */
#include "app/screens/shop/ShopGirl.h"

namespace game {

using namespace engine;

namespace {

constexpr int kTapsToSwap = 2;
constexpr double kBubbleStay = 2;
constexpr double kBubbleFade = 1;
constexpr float kOpaque = 255;

}  // namespace

ShopGirl::ShopGirl(Node& layout)
    : calm_(layout.get("RoleNor")), playful_(layout.get("RoleSex")), bubble_(layout.image("Dialog")) {
    createGirlTouchLayer();
}

void ShopGirl::createGirlTouchLayer() {
    for (Node* pose : {&calm_, &playful_}) pose->onTap([this] { onTapped(); });
}

void ShopGirl::onTapped() {
    // The first tap only raises the count to 1; the second resets it and swaps.
    if (++taps_ < kTapsToSwap) return;
    taps_ = 0;
    const bool turnsPlayful = calm_.isVisible();
    calm_.setVisible(!turnsPlayful);
    playful_.setVisible(turnsPlayful);
    showDialog(turnsPlayful ? "Json/MallLayer/zimu.png" : "Json/MallLayer/zimu2.png");
}

void ShopGirl::showDialog(std::string_view picture) {
    // An earlier bubble's sequence would otherwise go on and hide the new one too soon.
    bubble_.stopAllActions();
    bubble_.setTexture(picture).setOpacity(kOpaque).show();
    // The closing fadeIn(0) restores the opacity while the bubble is hidden.
    bubble_.runSequence({act::delay(kBubbleStay), act::fadeOut(kBubbleFade), act::hide(), act::fadeIn(0)});
}

}  // namespace game
