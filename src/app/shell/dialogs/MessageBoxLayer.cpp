#include "app/shell/dialogs/MessageBoxLayer.h"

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
    text_.setBox({kTextWidth, text.size() > kOneLineBytes ? kTwoLineHeight : 0}).setForeignText(text);
    popUp(kFadeInTime, act::hide());
}

void MessageBoxLayer::showTextWithTime(std::string_view text, double fadeInTime) {
    // The plate widens for a long line, and a line wider than the screen is drawn smaller.
    constexpr float kMargins = kPlateSize.width - kTextWidth;
    const float widest = screenSize().width - kMargins;
    text_.setMaxWidth(widest).setForeignText(text);
    plate_.setSize({std::clamp(text_.textWidth(), kTextWidth, widest) + kMargins, kPlateSize.height});
    text_.centerInParent();
    popUp(fadeInTime, act::removeSelf());
}

void MessageBoxLayer::popUp(double fadeInTime, const Action& ending) {
    stopAllActions();
    setPosition(placeClearOfDialogs()).setScaleY(0).show();
    runSequence({act::fadeIn(fadeInTime), act::scaleTo(kGrowTime, 1), act::delay(kHoldTime), ending});
}

Vec2 MessageBoxLayer::placeClearOfDialogs() const {
    const Node* root = scene();
    if (!root || !parent()) return screenCenter();
    std::vector<Rect> dialogs;
    collectDialogs(*root, dialogs);
    const Size size = plate_.size();
    Vec2 place = screenCenter();
    for (const Rect& dialog : dialogs) {
        if (Rect{place - size.center(), size}.intersected(dialog).isEmpty()) continue;
        const float below = dialog.bottom() - kDialogGap - size.height / 2;
        const float above = dialog.top() + kDialogGap + size.height / 2;
        const bool roomBelow = below - size.height / 2 >= 0 || above + size.height / 2 > screenSize().height;
        place.y = roomBelow ? below : above;
    }
    return parent()->toLocal(place);
}

}  // namespace game
