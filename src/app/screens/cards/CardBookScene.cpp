/*
 * Shows the card collection as pages of slots that can be leafed through. The constructor loads
 * the hidden layout, wires the ways out and asks the server for the book. onEnter() subscribes to
 * updates, builds the pages from what the card manager holds and, after a short wait, plays the
 * opening animation. buildPages() runs again on each update, replaces all pages and keeps the
 * reader's place.
 */
#include "app/screens/cards/CardBookScene.h"

#include "app/data/campaign/LevelManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/CardBaseDetailLayer.h"
#include "app/screens/cards/CardBookSlot.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Preloader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSlotCount = 200;
constexpr int kColumns = 6;
constexpr int kSlotsPerPage = 18;
constexpr int kBackgroundZ = -1;
constexpr int kDetailZ = 10;
constexpr int64_t kPreloaderTag = 1;
constexpr double kEnterDelay = 0.3;
constexpr int kGuideSection = 13;

/// Of the place on a page, counted from 0, in its row, which the page's layout puts at the height of the page.
Vec2 slotCenter(int place) {
    // The column alone matters: place 7 is column 1, so x is 59 + 105 = 164.
    return {59 + place % kColumns * 105, 0};
}

}  // namespace

CardBookScene::CardBookScene()
    : uiWidget_(add<Layout>("Json/CardBook/CardBook.json")), pageView_(uiWidget_.get<PageView>("PageView")) {
    addAt<Sprite>(kBackgroundZ, "Json/MainFrame/zmainBg.png").setPosition(screenCenter());
    uiWidget_.hide();
    pageView_.onPageTurn([this](int) { showPageNumber(); });
    onButton(closeBtn(), [] { app().enterMainLayer(); }, {.sound = SOUNDS_FX::RETURNBTN});
    onBackKey([] { app().enterMainLayer(); });
    mainPlayer().getCardManager().onBookInfoReq();
}

void CardBookScene::onEnter() {
    whileEntered(mainPlayer().getCardManager().addEventListener(EVENT_CODE::UPDATECARDBOOK, [this] { buildPages(); }));
    layerManager().setState(HubState::CLEAR);
    // Covers whatever reached the card manager before the subscription; later answers rebuild the
    // pages through the event.
    buildPages();
    after(kEnterDelay, [this] {
        uiWidget_.show();
        uiWidget_.play("UIAniIn", [this] { onEnterActionEnded(); });
    });
}

void CardBookScene::onEnterActionEnded() {
    closeBtn().show();
    // The hook is consulted only once the section is passed, because && stops at the first false.
    if (mainPlayer().getLevelManager().isSectionPass(kGuideSection) && guideManager().hook("book.slide")) {
        guideManager().slidingGuide(*this);
    }
}

void CardBookScene::buildPages() {
    const CardManager& cards = mainPlayer().getCardManager();
    const auto showDetail = [this](int cardId) { addAt<CardBaseDetailLayer>(kDetailZ, cardId); };
    // Read before the pages are removed and restored after the loop, so an update doesn't throw
    // the reader back to the start.
    const int shownPage = pageView_.currentPage();
    pageView_.removeAllPages();

    Node* panel = nullptr;
    int defined = 0;
    int collected = 0;
    for (int number = 1; number <= kSlotCount; ++number) {
        // Number 18 has place 17, the last on its page; number 19 has place 0 and opens the next.
        // 200 slots make 12 pages, the last with two slots.
        const int place = (number - 1) % kSlotsPerPage;
        // Number 1 has place 0, so `panel` is set before its first use.
        if (place == 0)
            panel = &pageView_.addPage(std::make_unique<Layout>("Json/CardBook/CardSlot.json", pageView_.size()))
                         .get("Panel_0");
        const auto entry = cards.getCardBookInfo(number);
        // Rows count from 1: places 0 to 5 go to Row1, 6 to 11 to Row2, 12 to 17 to Row3.
        panel->get("Row" + std::to_string(place / kColumns + 1))
            .add<CardBookSlot>(number, entry, showDetail)
            .setAnchor({0.5f, 0.5f})
            .setPosition(slotCenter(place));
        // Numbers without an entry count in neither figure, so the label compares the collected
        // cards with those defined, not with the 200 slots.
        defined += entry.has_value();
        collected += entry && entry->isOpen;
    }

    pageView_.jumpToPage(shownPage);
    // The page comes into view as the book opens: its pictures are decoded while the book waits to show it.
    removeChildrenByTag(kPreloaderTag);
    // The tag lets a rebuild drop the preloader of the earlier pages, so no more than one is at
    // work. page() may return null, and then none is added.
    if (const Node* page = pageView_.page(pageView_.currentPage()))
        addAt<Preloader>(kBackgroundZ, *page).setTag(kPreloaderTag);
    label("Collected").setText(formatText("%d/%d", collected, defined));
    showPageNumber();
}

void CardBookScene::showPageNumber() {
    // Pages count from 0 inside the view and from 1 on the label.
    label("PageNumber").setText(formatText("%d/%d", pageView_.currentPage() + 1, pageView_.pageCount()));
}

}  // namespace game
