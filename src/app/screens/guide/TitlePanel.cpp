/*
 * Offers six titles in two rows of three and sends the chosen one to the server. The story first
 * asks boxHeight() how tall its box must be, resizes it, and then has layOut() place the buttons
 * inside. The panel neither waits for the answer nor closes itself.
 */
#include "app/screens/guide/TitlePanel.h"

#include <algorithm>

#include "app/data/guide/NewPlayer.h"
#include "app/shell/Globals.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr float kColumnStep = 186;
constexpr float kRowGap = 4;
/// Under the rows, and between the question and the rows.
constexpr float kMargin = 12;
/// From the box's upper edge down to the panel's, under the plate of the name.
constexpr float kPanelTop = 34;
constexpr float kQuestionLine = 34;
constexpr float kConfirmScale = 0.9f;
constexpr float kConfirmFromRight = 100;
constexpr float kConfirmY = 175;

}  // namespace

TitlePanel::TitlePanel() {
    swallowAllTouches();
    for (int i = 0; i < kChoices; ++i) {
        chooseBtn_[i] = &add<Button>();
        chooseBtn_[i]->setName(formatText("Title_%d", i + 1)).onTap([this, i] { choose(i + 1); });
    }
    // A title is selected from the start, so confirming without a tap on any choice sends 1.
    choose(1);
    confirm_ = &add<Button>("Json/Story/bt_sure_normal.png", "Json/Story/bt_sure_click.png");
    confirm_->setName("TitleConfirm")
        .setScale(kConfirmScale)
        .setPosition({screenSize().width - kConfirmFromRight, kConfirmY})
        .onTap([this] { playerTitleReq(net(), chooseIdx_); });
}

float TitlePanel::boxHeight(float boxBottom, float questionTop) const {
    // With buttons 60 high the rows take 2 * 60 + 4 = 124, and a question that begins 57.5 under
    // the edge makes the content 239.5.
    const float rows = kRows * chooseBtn_[0]->size().height + (kRows - 1) * kRowGap;
    const float content = kMargin + rows + kMargin + kQuestionLine + questionTop;
    const float confirmTop = confirm_->worldBox().top();
    // The second value keeps the margin free between the confirm button and the panel's upper
    // edge. The button has a fixed place on the screen, so the box must reach up to it.
    return std::max(content, confirmTop + kMargin + kPanelTop - boxBottom);
}

void TitlePanel::layOut(const Rect& box) {
    const Size button = chooseBtn_[0]->size();
    for (int i = 0; i < kChoices; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        const float fromBottom = kMargin + button.height / 2 + (kRows - 1 - row) * (button.height + kRowGap);
        // The columns lie at -186, 0 and 186 from the box's middle, and row 0 is the upper one.
        chooseBtn_[i]->setPosition({box.left() + box.size.width / 2 + (column - (kColumns - 1) / 2.0f) * kColumnStep,
                                    box.bottom() + fromBottom});
    }
}

void TitlePanel::choose(int title) {
    chooseIdx_ = title;
    for (int n = 1; n <= kChoices; ++n) {
        chooseBtn_[n - 1]->setPictures(
            formatText(n == title ? "Json/Story/click_%d.png" : "Json/Story/normal_%d.png", n));
    }
}

}  // namespace game
