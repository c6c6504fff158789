#include "app/shell/dialogs/MessageBoxLayer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr Size kPlateSize{440, 90};
constexpr float kPlateBorder = 15;
constexpr float kFontSize = 26;
constexpr float kTextWidth = 370;
constexpr float kTwoLineHeight = 66;
constexpr double kFadeInTime = 0.2;
constexpr double kGrowTime = 0.2;
constexpr double kHoldTime = 1;
/// Between a toast and the edge of the dialog that it keeps clear of.
constexpr float kDialogGap = 16;

/// The boxes of the dialogs that show in the tree, in screen space.
void collectDialogs(const Node& node, std::vector<Rect>& dialogs) {
    if (!node.isVisible()) return;
    if (node.isModal()) dialogs.push_back(node.worldBox());
    for (const Node* child : node.children()) collectDialogs(*child, dialogs);
}

}  // namespace

MessageBoxLayer::MessageBoxLayer()
    : plate_(add<Sprite>("Json/MessageBox/messageboxnine.png")), text_(plate_.add<Label>("", "Arial", kFontSize)) {
    setName("Toast").hide();
    plate_.setNineSlice({kPlateBorder, kPlateBorder, kPlateBorder, kPlateBorder}).setSize(kPlateSize);
    text_.setAlignment(HAlign::Center).setName("ToastText").setPosition(kPlateSize.center());
}

void MessageBoxLayer::showText(std::string_view text) {
    showText(text, placeClearOfDialogs());
}

void MessageBoxLayer::showText(std::string_view text, Vec2 position) {
    text_.setBox({kTextWidth, text.size() > kOneLineBytes ? kTwoLineHeight : 0}).setForeignText(text);
    popUp(position, kFadeInTime, act::hide());
}

void MessageBoxLayer::showTextWithTime(std::string_view text, double fadeInTime) {
    // The plate widens for a long line, and a line wider than the screen is drawn smaller.
    constexpr float kMargins = kPlateSize.width - kTextWidth;
    const float widest = screenSize().width - kMargins;
    text_.setMaxWidth(widest).setForeignText(text);
    plate_.setSize({std::clamp(text_.textWidth(), kTextWidth, widest) + kMargins, kPlateSize.height});
    text_.centerInParent();
    popUp(placeClearOfDialogs(), fadeInTime, act::removeSelf());
}

void MessageBoxLayer::popUp(Vec2 position, double fadeInTime, const Action& ending) {
    stopAllActions();
    setPosition(position).setScaleY(0).show();
    runSequence({act::fadeIn(fadeInTime), act::scaleTo(kGrowTime, 1), act::delay(kHoldTime), ending});
}

Vec2 MessageBoxLayer::placeClearOfDialogs() const {
    const Node* root = scene();
    if (!root || !parent()) return screenCenter();
    std::vector<Rect> dialogs;
    collectDialogs(*root, dialogs);
    const Size size = plate_.size();
    const Vec2 middle = screenCenter();
    const auto boxAt = [&](float y) { return Rect{Vec2(middle.x, y) - size.center(), size}; };
    const auto covered = [&](float y) {
        float area = 0;
        for (const Rect& dialog : dialogs) {
            if (const Rect shared = boxAt(y).intersected(dialog); !shared.isEmpty()) {
                area += shared.size.width * shared.size.height;
            }
        }
        return area;
    };
    // Where it may stand: the middle, and just under and just over each dialog, on the screen.
    std::vector<float> places{middle.y};
    for (const Rect& dialog : dialogs) {
        for (const float y :
             {dialog.bottom() - kDialogGap - size.height / 2, dialog.top() + kDialogGap + size.height / 2}) {
            if (y - size.height / 2 >= 0 && y + size.height / 2 <= screenSize().height) places.push_back(y);
        }
    }
    // Clear, or else covering the least; then below before above, and the nearer the middle.
    const auto rank = [&](float y) { return std::tuple(covered(y), y > middle.y, std::abs(y - middle.y)); };
    const float best = *std::ranges::min_element(places, {}, rank);
    return parent()->toLocal({middle.x, best});
}

}  // namespace game
