/*
 * Takes a new player's name and camp with a single button. The first tap sends the name; once it
 * is accepted, playerNameRes moves phase_ on and calls confirm again, which sends the camp of the
 * page in view. An accepted camp moves phase_ to Loading and requests the book info. Since phase_
 * never goes back here, a refused camp can be sent again without the name.
 */
#include "app/screens/guide/SelectBeginCardLayer.h"

#include "app/data/cards/CardManager.h"
#include "app/data/guide/NewPlayer.h"
#include "app/data/login/MainPlayer.h"
#include "app/net/Net.h"
#include "app/shell/Globals.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"

namespace game {

using namespace engine;

namespace {

constexpr int kToastZ = 100;
// Pages count from 0 and camps follow on from this number, so the third page stands for camp 4.
constexpr int kCampOfFirstPage = 2;
constexpr double kLockTime = 0.8;

}  // namespace

SelectBeginCardLayer::SelectBeginCardLayer()
    : pages_(add<Layout>("Json/SelectBeginCard/SelectBeginCard.json").get<PageView>("PageView")),
      msgBox_(addAt<MessageBoxLayer>(kToastZ)) {
    initUi();
    whileAlive(mainPlayer().addEventListener(MainPlayer::kNameAnswer,
                                             [this](const NameAnswer& answer) { playerNameRes(answer); }));
    whileAlive(
        mainPlayer().addEventListener(MainPlayer::kCampAnswer, [this](bool isAccepted) { cameSelRes(isAccepted); }));
}

void SelectBeginCardLayer::initUi() {
    TextField& name = get<TextField>("NameEditBox").setText(randomName());
    onButton(get("RandomButton"), [&name] { name.setText(getNameByNameLib()); });
    onButton(get("SelectedButton"), [this] { confirm(); }, {.lockFor = kLockTime});

    addPageButton(get("LastPageButton"), -1);
    addPageButton(get("NextPageButton"), 1);
    pages_.onPageTurn([this](int page) { pageCheckBoxSelected(page); });
    // No page has been turned yet, so the first box is set by hand.
    pageCheckBoxSelected(0);
}

void SelectBeginCardLayer::addPageButton(Node& button, int direction) {
    button.onTap([this, &button, direction] {
        const int page = pages_.currentPage() + direction;
        // Past either end there is no page: from page 0 the back button asks for -1, and neither
        // scrolls nor locks.
        if (!pages_.page(page)) return;
        pages_.scrollToPage(page);
        button.lockTouchFor(kLockTime);
    });
}

void SelectBeginCardLayer::pageCheckBoxSelected(int page) {
    for (int i = 0; i < pages_.pageCount(); ++i) {
        // The boxes only mark the current page, so touch is switched off.
        get<CheckBox>(formatText("CheckBox_%d", i + 1)).setSelected(i == page).setTouchEnabled(false);
    }
}

void SelectBeginCardLayer::confirm() {
    if (phase_ == Phase::Naming) {
        playerNameReq(net(), get<TextField>("NameEditBox").text());
    } else if (phase_ == Phase::ChoosingCamp) {
        campSelReq(net(), kCampOfFirstPage + pages_.currentPage());
    }
}

void SelectBeginCardLayer::playerNameRes(const NameAnswer& answer) {
    // A second name answer would otherwise send the camp request again.
    if (phase_ != Phase::Naming) return;
    if (answer.isAccepted) {
        // The phase has to change first, or confirm would send the name once more.
        phase_ = Phase::ChoosingCamp;
        confirm();
    } else if (!answer.refusal.empty()) {
        msgBox_.showText(answer.refusal);
    }
}

void SelectBeginCardLayer::cameSelRes(bool isAccepted) {
    if (phase_ == Phase::Loading) return;
    if (!isAccepted) return msgBox_.showText(MESSAGE_TIPS::NANE_ERR_SYS);
    phase_ = Phase::Loading;
    mainPlayer().getCardManager().onBookInfoReq();
}

}  // namespace game
