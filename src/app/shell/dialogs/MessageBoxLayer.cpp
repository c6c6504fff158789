#include "app/shell/dialogs/MessageBoxLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr Size kPlateSize{440, 90};
constexpr float kPlateBorder = 15;
constexpr float kFontSize = 26;
constexpr float kTextWidth = 370;
constexpr float kTwoLineHeight = 66;
constexpr double kFadeInTime = 0.2;
constexpr double kGrowTime = 0.2;
constexpr double kHoldTime = 1;

}  // namespace

MessageBoxLayer::MessageBoxLayer()
    : plate_(add<Sprite>("Json/MessageBox/messageboxnine.png")), text_(plate_.add<Label>("", "Arial", kFontSize)) {
    setName("Toast").hide();
    plate_.setNineSlice({kPlateBorder, kPlateBorder, kPlateBorder, kPlateBorder}).setSize(kPlateSize);
    text_.setAlignment(HAlign::Center).setName("ToastText").setPosition(kPlateSize.center());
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
    popUp(screenCenter(), fadeInTime, act::removeSelf());
}

void MessageBoxLayer::popUp(Vec2 position, double fadeInTime, const Action& ending) {
    stopAllActions();
    setPosition(position).setScaleY(0).show();
    runSequence({act::fadeIn(fadeInTime), act::scaleTo(kGrowTime, 1), act::delay(kHoldTime), ending});
}

}  // namespace game
