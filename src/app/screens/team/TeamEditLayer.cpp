/*
 * Lets the player edit the teams by tapping slots. A tap on a face or an empty slot opens the card
 * picker, and the picker's result is turned into one request to the card manager. Nothing is
 * redrawn here: the pages listen for team updates themselves. The slots stay hidden until the
 * slide-in, whose end starts the tutorial step for the next empty slot.
 */
#include "app/screens/team/TeamEditLayer.h"

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/CardFace.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "app/screens/team/TeamPages.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPickerZ = 30;
constexpr double kLockTime = 0.8;

// The tutorial counts and points at this team, whichever page is shown.
constexpr int kGuidedTeam = 1;

CardManager& cards() {
    return mainPlayer().getCardManager();
}

}  // namespace

TeamEditLayer::TeamEditLayer()
    : pages_(add<TeamPages>(TeamPages::Setup{.makeFace = std::bind_front(&TeamEditLayer::makeFace, this),
                                             .onAdd = [this] { showCardSelLayer(0); }})) {
    pages_.hideSlots();
}

std::unique_ptr<Node> TeamEditLayer::makeFace(const CardPtr& card, bool isLeader) {
    auto face = std::make_unique<CardFace>(card, CardFace::Look::Attributes, isLeader);
    attachGesture(face->getTouchLayer(), {.onTap = [this, card] { showCardSelLayer(card->getWid()); },
                                          .detailOnHold = card,
                                          .holdMayStray = true,
                                          .mask = &face->getBlackMask(),
                                          .lockFor = kLockTime});
    return face;
}

void TeamEditLayer::showCardSelLayer(Wid wid) {
    // The picker is handed the tutorial entry for the slot that will be empty once this pick has
    // filled one. With 2 members the pick fills slot 3, so the entry is for slot 4.
    const int slotAfterNext = cards().getTeamPlayerNum(kGuidedTeam) + 2;
    runningScene().addPopup<CardSelLayer>(kPickerZ, wid, ifAlive(std::bind_front(&TeamEditLayer::onChgTeamCard, this)),
                                          pages_.curTeamIndex(), addCardEntry(slotAfterNext));
}

// The two ids choose the request: both set swap the cards, only the team's removes a card, only
// the package's adds one, and two zeros send nothing.
void TeamEditLayer::onChgTeamCard(const CardSelLayer::Result& result) {
    const int team = pages_.curTeamIndex();
    if (result.teamWid != 0 && result.pkgWid != 0) {
        cards().changeTeamInfo(team, result.teamWid, result.pkgWid);
    } else if (result.teamWid != 0) {
        cards().sendLeaveTeam(team, result.teamWid);
    } else if (result.pkgWid != 0) {
        cards().sendAddTeamPlayer(team, result.pkgWid);
    }
}

void TeamEditLayer::playCardMoveInAction() {
    pages_.playCardMoveInAction([this] { guideToEmptySlot(); });
}

void TeamEditLayer::guideToEmptySlot() {
    // With 2 members this is slot 3. A full team gives an entry without a widget, and the guide
    // stops there.
    const GuideEntry entry = addCardEntry(cards().getTeamPlayerNum(kGuidedTeam) + 1);
    if (!entry.widget) return;
    if (const auto* hook = guideManager().hook("team.emptySlot")) guideManager().guideByStep(hook->firstStep, {entry});
}

GuideEntry TeamEditLayer::addCardEntry(int slot) {
    // Without this check slot 7 of team 1 would land on index 6 of the pages' slots, which is the
    // first slot of team 2.
    if (slot > CardManager::kTeamSize) return {};
    return {&pages_.addButton(kGuidedTeam, slot), ifAlive([this] { showCardSelLayer(0); })};
}

}  // namespace game
