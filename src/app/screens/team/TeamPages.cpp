/*
 * Draws every team's slots and keeps them in step with the card and arm managers. The constructor
 * collects the slot pictures into one flat list, which all later drawing, hiding and sliding goes
 * through. On entering, all pages are drawn and listeners take over for as long as the layer is on
 * stage. The totals always belong to the page shown, so they are refreshed both on a page turn and
 * on a data change.
 */
#include "app/screens/team/TeamPages.h"

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSlots = CardManager::kTeamSize;
constexpr int kFaceZ = 8;
constexpr Vec2 kFacePlace{0, 2};
constexpr double kAddLockTime = 0.8;

constexpr float kSlideStartX = 1136;
constexpr int kSlideCycle = 7;
constexpr double kSlideBeat = 0.05;

std::vector<std::string> tabNames(std::string_view prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(std::string(prefix) + std::to_string(n));
    return names;
}

// Team 2, slot 3 gives (2 - 1) * 6 + 3 - 1 = 8. There is no range check, so callers must keep to
// valid teams and slots.
size_t indexOf(int team, int slot) {
    return (team - 1) * kSlots + slot - 1;
}

}  // namespace

// The tabs read setup_ and pageView_, so both must be declared before tabs_ in the class. With the
// default prefix the names run "CheckBox_01", "CheckBox_02" and on.
TeamPages::TeamPages(Setup setup)
    : Layout(setup.layout),
      setup_(std::move(setup)),
      pageView_(get<PageView>("PageView")),
      tabs_(*this, tabNames(setup_.tabs, pageView_.pageCount()), [this](int tab) { pageView_.scrollToPage(tab); }) {
    for (int team = 1; team <= kTeams; ++team) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            Node& picture = pageView_.page(team - 1)->get(formatText("Image_Slot%d", slot));
            // The layout position is saved now, because the slide-in later moves the picture away
            // and needs a place to return to.
            slots_.push_back({&picture, picture.position(), {}});
            if (!setup_.onAdd) continue;
            Node& button = addButton(team, slot);
            button.onTap([this, &button] {
                // The lock comes before the call, so a quick second tap can't ask for another
                // card.
                button.lockTouchFor(kAddLockTime);
                setup_.onAdd();
            });
        }
    }
    // The page view counts from 0, while checkBoxSelected and onTurn count from 1.
    pageView_.onPageTurn([this](int index) { checkBoxSelected(index + 1); });
}

void TeamPages::onEnter() {
    updateAllPages();
    whileEntered(mainPlayer().getCardManager().addEventListener(
        EVENT_CODE::UPDATETEAM, [this](const TeamChange& change) { onTeamUpdate(change.teamIndex); }));
    // An arm changes a card's attributes as well as her slots.
    whileEntered(mainPlayer().getArmManager().addEventListener(EVENT_CODE::CHGARM, [this](Wid) { updateAllPages(); }));
}

void TeamPages::onTeamUpdate(int team) {
    // Updates for teams beyond the last page are ignored; they have no slots here.
    if (team > kTeams) return;
    updateTeamPage(team);
    updateTeamData();
}

Node& TeamPages::slotAt(int team, int slot) {
    return *slots_.at(indexOf(team, slot)).picture;
}

void TeamPages::checkBoxSelected(int page) {
    tabs_.select(page - 1);
    updateTeamData();
    if (setup_.onTurn) setup_.onTurn(page);
}

void TeamPages::updateAllPages() {
    for (int team = 1; team <= kTeams; ++team) updateTeamPage(team);
    updateTeamData();
}

void TeamPages::updateTeamPage(int team) {
    const CardList members = mainPlayer().getCardManager().getTeamByIndex(team);
    for (int n = 1; n <= kSlots; ++n) {
        Slot& slot = slots_[indexOf(team, n)];
        // The old face goes first, whether the slot is to be filled again or left empty.
        if (slot.face) slot.face->removeFromParent();

        // Members fill the slots from the first without gaps: with 4 members, slots 5 and 6 are
        // empty.
        const bool isFilled = n <= std::ssize(members);
        // A filled slot's picture is made transparent rather than hidden, because the face is its
        // child.
        slot.picture->setOpacity(isFilled ? 0 : 255);
        addButton(team, n).setVisible(!isFilled && setup_.onAdd);
        if (!isFilled) continue;
        const CardPtr& card = members[n - 1];
        slot.face = &slot.picture->addChild(setup_.makeFace(card, n == 1), kFaceZ);
        slot.face->setTag(card->getWid()).setPosition(kFacePlace);
    }
}

void TeamPages::updateTeamData() {
    const CardManager& cards = mainPlayer().getCardManager();
    label("Label_TotalLv").setText(cards.getTeamPlayerTotalLv(curTeamIndex()));
    label("Label_TotalSpy").setText(cards.getTeamPlayerTotalSpy(curTeamIndex()));
    label("Label_TotalExe").setText(cards.getTeamPlayerCostTotalTili(curTeamIndex()));
}

void TeamPages::hideSlots() {
    for (const Slot& slot : slots_) slot.picture->hide();
}

void TeamPages::playCardMoveInAction(const Callback& onArrived) {
    for (int n = 1; n <= std::ssize(slots_); ++n) {
        const Slot& slot = slots_[n - 1];
        // Delay and travel take the same time, growing by 0.05 s per slot. Slot 1 waits 0.05 s and
        // slot 6 waits 0.3 s, so slot 6 arrives last on the first page, after 0.6 s. That is why
        // the callback hangs on it. Slot 7 of the list, the first of team 2, gets 0 and starts the
        // cycle anew.
        const double time = n % kSlideCycle * kSlideBeat;
        std::vector<Action> slide{act::delay(time), act::moveTo(time, slot.home)};
        if (n == kSlots && onArrived) slide.push_back(act::call(onArrived));
        // A repeated call drops a slide still under way, so two sequences never pull at one
        // picture.
        slot.picture->stopAllActions();
        slot.picture->show().setX(kSlideStartX).runSequence(std::move(slide));
    }
}

}  // namespace game
