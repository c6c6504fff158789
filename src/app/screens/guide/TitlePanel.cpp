#include "app/screens/guide/TitlePanel.h"

#include "app/data/guide/NewPlayer.h"
#include "app/shell/Globals.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr Vec2 kFirstChoice{128, 107};
constexpr Vec2 kChoiceStep{186, -53};
constexpr float kConfirmScale = 0.9f;
constexpr float kConfirmFromRight = 100;
constexpr float kConfirmY = 175;

}  // namespace

TitlePanel::TitlePanel() {
    swallowAllTouches();
    for (int i = 0; i < kChoices; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        chooseBtn_[i] = &add<Button>();
        chooseBtn_[i]
            ->setName(formatText("Title_%d", i + 1))
            .setPosition(kFirstChoice + Vec2{kChoiceStep.x * column, kChoiceStep.y * row})
            .onTap([this, i] { choose(i + 1); });
    }
    choose(1);
    add<Button>("Json/Story/bt_sure_normal.png", "Json/Story/bt_sure_click.png")
        .setName("TitleConfirm")
        .setScale(kConfirmScale)
        .setPosition({screenSize().width - kConfirmFromRight, kConfirmY})
        .onTap([this] { playerTitleReq(net(), chooseIdx_); });
}

void TitlePanel::choose(int title) {
    chooseIdx_ = title;
    for (int n = 1; n <= kChoices; ++n) {
        chooseBtn_[n - 1]->setPictures(
            formatText(n == title ? "Json/Story/click_%d.png" : "Json/Story/normal_%d.png", n));
    }
}

}  // namespace game
