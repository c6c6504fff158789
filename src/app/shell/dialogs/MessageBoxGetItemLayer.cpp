/*
 * Builds a strip of reward icons with their amounts on a banner that times its own end. The layer
 * passes addAwardBanner an ending that removes the whole layer, not just the banner.
 */
#include "app/shell/dialogs/MessageBoxGetItemLayer.h"

#include "app/shell/AssetPaths.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr double kUnfoldTime = 0.05;

constexpr float kIconScale = 0.6f;
constexpr float kFirstIconShift = 15;
constexpr float kIconSpacing = 92;
constexpr float kIconDrop = 25;

}  // namespace

MessageBoxGetItemLayer::MessageBoxGetItemLayer(const std::vector<Item>& items)
    : MessageBoxGetItemLayer(items, screenCenter()) {}

MessageBoxGetItemLayer::MessageBoxGetItemLayer(const std::vector<Item>& items, Vec2 center) {
    if (items.empty()) return;
    Sprite& banner = addAwardBanner(*this, act::call([this] { removeFromParent(); }));
    banner.setPosition(center);
    // On a screen 960 wide, three items start at 960 / 3 + 15 = 335 and follow at 427 and 519, in
    // the banner's space.
    Vec2 place{screenSize().width / items.size() + kFirstIconShift, banner.size().height / 2 - kIconDrop};
    for (const Item& item : items) {
        Node& icon =
            banner.add<Sprite>(Common::getMoneyIconByType(item.itemType)).setScale(kIconScale).setPosition(place);
        // The label is the icon's child and inherits its 0.6, so 1 / 0.6 brings the digits back to
        // full size.
        icon.add<Label>(std::to_string(item.itemNum), "num/signInItemNum.fnt")
            .setAnchor(anchor::kBottom)
            .setScale(1 / kIconScale)
            .setPosition({icon.size().width / 2, -kIconDrop});
        place.x += kIconSpacing;
    }
}

Sprite& addAwardBanner(Node& host, const Action& ending, BannerTimes times) {
    Sprite& banner = host.addAt<Sprite>(kAwardBannerZ, "Json/TaskScene/awardbg.png");
    banner.setName("AwardBanner").setPosition(screenCenter()).setScaleY(0).hide();
    // By default it waits 0.5 s, unfolds in 0.05 and holds for 1.95, so `ending` runs after 2.5 s.
    banner.runSequence({act::delay(times.delay), act::show(), act::scaleTo(kUnfoldTime, 1),
                        act::delay(times.shown - kUnfoldTime), ending});
    return banner;
}

}  // namespace game
