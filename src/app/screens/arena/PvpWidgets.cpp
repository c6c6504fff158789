/*
 * Draws ranks, records and card teams alike for the arena's pages. Nodes are found by name, so a
 * layout has to carry the names used here. Drawing a team and making its slots tappable work as a
 * pair: the first leaves each card's world id as a tag on the slot's edit icon, and the second
 * hands that tag to the page on a tap.
 */
#include "app/screens/arena/PvpWidgets.h"

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/widgets/FlashSprite.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Touch.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLastRank = 2000;
constexpr int kStars = 5;
constexpr float kPressedScale = 1.1f;
constexpr double kSlotLockTime = 0.8;

void drawSlot(Node& slot, const PlayerCard* card) {
    // Set before the early return, so that an emptied slot yields 0 and not the id of the card
    // that has left it.
    slot.get("editIcon").setTag(card ? card->getWid() : 0);
    slot.get("CardIcon").setVisible(card != nullptr);
    slot.get("Label_Name").setVisible(card != nullptr);
    if (!card) return;
    slot.image("CardIcon").setTexture(Common::getSmallIconPathById(card->getIconId()));
    slot.image("CardBorder").setTexture(Common::getSmallIconBorderByQuality(card->getQuality()));
    slot.label("LvFNT").setText(card->getLv());
    slot.label("Label_Name").setText(card->getName());
    drawStars(slot, card->getStar());
}

}  // namespace

std::string rankText(int rank) {
    // Rank 2000 still prints as its number, and 2001 is the first to become "2000+".
    return rank > kLastRank ? "2000+" : std::to_string(rank);
}

std::string tierBadge(int tier) {
    return formatText("Json/Pvp/MainRes/pingjia/huizhang%d.png", tier);
}

std::string tierTitle(int tier) {
    return formatText("Json/Pvp/MainRes/pingjia/hz%d.png", tier);
}

void drawRecord(Node& root, int wins, int losses, int winRate, int gloryPerHour) {
    root.label("WinNum").setText(wins);
    root.label("FailNum").setText(losses);
    root.label("WinRate").setText(formatText("%d%%", winRate));
    root.label("GloryNum").setText(gloryPerHour);
}

Node& teamSlot(Node& panel, int number) {
    return panel.get(formatText("Slot_%d", number));
}

void drawStars(Node& slot, int count) {
    for (int number = 1; number <= kStars; ++number) {
        Node& star = slot.get(formatText("star_%d", number)).setVisible(number <= count);
        // A flash is added only to a lit star without children, so drawing a slot again does not
        // stack flashes. A count of 3 lights star_1 to star_3 and hides the other two.
        if (!star.isVisible() || !star.children().empty()) continue;
        Star& flash = star.add<Star>();
        flash.setSize(star.size()).centerInParent();
    }
}

void drawTeam(Node& panel, const CardList& team) {
    for (int place = 0; place < static_cast<int>(CardManager::kTeamSize); ++place) {
        // Places count from 0 and slots from 1. A team of 2 fills Slot_1 and Slot_2, and the
        // remaining slots get null, which empties them.
        drawSlot(teamSlot(panel, place + 1), place < std::ssize(team) ? team[place].get() : nullptr);
    }
}

void onSlotTapped(Node& panel, const std::function<void(Wid)>& onEdit) {
    for (int number = 1; number <= static_cast<int>(CardManager::kTeamSize); ++number) {
        Node& icon = teamSlot(panel, number).get("editIcon");
        // Each phase other than the beginning sets the scale back to 1, so no way of ending the
        // press leaves the icon enlarged.
        icon.onPress(
            [&icon](TouchPhase phase, const Touch&) { icon.setScale(phase == TouchPhase::Began ? kPressedScale : 1); });
        icon.onTap([&icon, onEdit] {
            // Keeps a quick second tap from opening another picker over the first.
            icon.lockTouchFor(kSlotLockTime);
            // Read at the tap and not when the handler is set, so one call of onSlotTapped stays
            // right through later redraws.
            onEdit(icon.tag());
        });
    }
}

int totalLevel(const CardList& team) {
    int total = 0;
    for (const CardPtr& card : team) total += card->getLv();
    return total;
}

}  // namespace game
