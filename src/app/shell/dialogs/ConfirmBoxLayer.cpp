/*
 * Shows one question at a time and keeps its two actions until a button is tapped. The layout is
 * loaded at the first question and reused. Both buttons take an action out of its member before
 * running it, so that the action can ask the next question on the same box.
 */
#include "app/shell/dialogs/ConfirmBoxLayer.h"

#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextStyle.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr uint8_t kDimming = 150;
constexpr float kFontSize = 26;
constexpr Size kShortTextBox{370, 70};
constexpr Size kLongTextBox{370, 90};
constexpr double kFadeInTime = 0.2;
constexpr double kGrowTime = 0.2;

}  // namespace

ConfirmBoxLayer::ConfirmBoxLayer() : ColorLayer(Color::black(kDimming)) {
    swallowAllTouches();
}

void ConfirmBoxLayer::showConfirmMessageBox(std::string_view text, Callback onYes, Callback onCancel) {
    show();
    if (!panel_) loadLayout();
    // The length is counted in bytes, not characters, so text in a multi-byte encoding reaches the
    // taller box sooner.
    question_->setBox(text.size() > kOneLineBytes ? kLongTextBox : kShortTextBox).setText(text);
    panel_->show().runSequence({act::fadeIn(kFadeInTime), act::scaleTo(kGrowTime, 1)});
    // The actions of a replaced question are overwritten here and never run, its `onCancel`
    // included.
    onYes_ = std::move(onYes);
    onCancel_ = std::move(onCancel);
}

void ConfirmBoxLayer::loadLayout() {
    add<Layout>("Json/MessageBox/ConfirmMessageBox.json");
    panel_ = &get("MsgBox").setScaleY(0);
    question_ = &get("Content").add<Label>("", TTF_FILE::HEADING, kFontSize).setAlignment(HAlign::Center);
    onButton(get("Confirm"), [this] { confirm(); });
    onButton(get("Cancel"), [this] { cancel(); });
}

void ConfirmBoxLayer::confirm() {
    // Emptying `onYes_` at the tap keeps a second tap from running the action again.
    after(0, [this, onYes = std::exchange(onYes_, {})] {
        if (onYes) guarded(onYes);
        // The action may have asked a question of its own.
        if (onYes_) return;
        question_->setText("");
        hide();
    });
}

void ConfirmBoxLayer::cancel() {
    question_->setText("");
    hide();
    panel_->stopAllActions();
    panel_->hide().setScaleY(0);
    onYes_ = {};
    // Comes last, when the box is already reset, so a question asked by `onCancel` is not wiped.
    if (const auto onCancel = std::exchange(onCancel_, {})) onCancel();
}

}  // namespace game
