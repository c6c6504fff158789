#include "app/screens/guide/SelectBeginCardLayer.h"

#include "app/data/cards/CardManager.h"
#include "app/data/guide/NewPlayer.h"
#include "app/net/Net.h"
#include "app/shell/Screen.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"
#include "proto/guide.pb.h"

namespace game {
namespace {

constexpr int kToastZ = 100;
constexpr int kCampOfFirstPage = 2;
constexpr double kLockTime = 0.8;

/// Empty for a code that has no text.
std::string_view nameRefusal(int code) {
    switch (code) {
        case cs::NAME_DUMP: return MESSAGE_TIPS::NANE_ERR_DUMP;
        case cs::NAME_DIRTY: return MESSAGE_TIPS::NANE_ERR_DIRTY;
        case cs::NAME_SYS: return MESSAGE_TIPS::NANE_ERR_SYS;
        case cs::NAME_RMB: return MESSAGE_TIPS::NAME_RMB;
        default: return {};
    }
}

}  // namespace

SelectBeginCardLayer::SelectBeginCardLayer()
    : pages_(add<Layout>("Json/SelectBeginCard/SelectBeginCard.json").get<PageView>("PageView")),
      msgBox_(addAt<MessageBoxLayer>(kToastZ)) {
    initUi();
    whileAlive(net().addEvent(MSG_TYPE::NAME_CHG_RES, this, &SelectBeginCardLayer::playerNameRes));
    whileAlive(net().addEvent(MSG_TYPE::SELECT_CAMP_RES, this, &SelectBeginCardLayer::cameSelRes));
}

void SelectBeginCardLayer::initUi() {
    TextField& name = get<TextField>("NameEditBox").setText(randomName());
    onButton(get("RandomButton"), [&name] { name.setText(getNameByNameLib()); });
    onButton(get("SelectedButton"), [this] { confirm(); }, {.lockFor = kLockTime});

    addPageButton(get("LastPageButton"), -1);
    addPageButton(get("NextPageButton"), 1);
    pages_.onPageTurn([this](int page) { pageCheckBoxSelected(page); });
    pageCheckBoxSelected(0);
}

void SelectBeginCardLayer::addPageButton(Node& button, int direction) {
    button.onTap([this, &button, direction] {
        const int page = pages_.currentPage() + direction;
        if (!pages_.page(page)) return;
        pages_.scrollToPage(page);
        button.lockTouchFor(kLockTime);
    });
}

void SelectBeginCardLayer::pageCheckBoxSelected(int page) {
    for (int i = 0; i < pages_.pageCount(); ++i) {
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

void SelectBeginCardLayer::playerNameRes(const cs::NameRes& answer) {
    if (phase_ != Phase::Naming) return;
    if (answer.succ() == cs::NAME_OK) {
        phase_ = Phase::ChoosingCamp;
        confirm();
    } else if (const std::string_view reason = nameRefusal(answer.succ()); !reason.empty()) {
        msgBox_.showText(reason);
    }
}

void SelectBeginCardLayer::cameSelRes(const cs::SelectCampRes& answer) {
    if (phase_ == Phase::Loading) return;
    if (answer.succ() != 0) return msgBox_.showText(MESSAGE_TIPS::NANE_ERR_SYS);
    phase_ = Phase::Loading;
    mainPlayer().getCardManager().onBookInfoReq();
}

}  // namespace game
