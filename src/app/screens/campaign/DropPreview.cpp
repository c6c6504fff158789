/*
 * Fills seven slots of a panel with the cards or money that a section may drop. The constructor
 * collects the slots and gives each its twinkling stars once; setDropCardInfo then refills the
 * same slots for each section. Since slots are reused, each fill sets again whatever the other
 * kind of fill changes. The slots belong to the panel, which must outlive this object.
 */
#include "app/screens/campaign/DropPreview.h"

#include "app/shell/AssetPaths.h"
#include "config/Assets.h"
#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSlotCount = 7;
constexpr int kCardDrop = 1;
constexpr float kMoneyScale = 0.75f;
constexpr double kSlotStagger = 0.05;
constexpr double kFadeInTime = 0.1;

constexpr int kMaxStars = 5;
constexpr int kStarFrames = 14;
constexpr float kStarScale = 0.85f;
constexpr float kStarsMiddle = 40;
constexpr float kStarStep = 15;

Node& starOf(Node& slot, int number) {
    return slot.get(formatText("star_panel/star_%d", number));
}

void addStars(Node& slot) {
    std::vector<std::string> frames;
    for (int n = 1; n <= kStarFrames; ++n) frames.push_back(formatText("star%d.png", n));
    // Fourteen frames of 1/14 s each make a loop of one second.
    const Action twinkle = act::forever(act::animate(frames, 1.0 / kStarFrames));
    for (int n = 1; n <= kMaxStars; ++n) {
        starOf(slot, n).hide().add<Sprite>().setFrame(frames.front()).setScale(kStarScale).runAction(twinkle);
    }
}

void showCardParts(Node& slot, bool shown) {
    for (const char* part : {"grade", "career", "frame", "star_panel"}) slot.get(part).setVisible(shown);
}

bool fillWithCard(Node& slot, int cardId) {
    const db::CardDef* card = db::cardDef.require(cardId);
    if (!card) return false;
    showCardParts(slot, true);
    // The scale goes back to 1 because money may have left this slot at 0.75.
    slot.image("icon").setTexture(Common::getSmallIconPathById(card->icon)).setScale(1);
    slot.image("grade").setTexture(formatText("Json/EditCard/cardUI/grade/grade_%d.png", card->grade));
    slot.image("career").setTexture(formatText("Json/EditCard/cardUI/career/carrer_h%d.png", card->career));
    slot.image("frame").setTexture(formatText("Json/SectionSel/frame_%d.png", card->quality));
    slot.label("Label_ItemName").setText(card->name);
    // Centres the row on x = 40: three stars start at 40 - 2 * 15 / 2 = 25 and stand at 25, 40 and
    // 55. Two stars start at 32.5.
    const float firstStar = kStarsMiddle - (card->star - 1) * kStarStep / 2;
    for (int n = 1; n <= kMaxStars; ++n) {
        starOf(slot, n).setPosition({firstStar + (n - 1) * kStarStep, 0}).setVisible(n <= card->star);
    }
    return true;
}

bool fillWithMoney(Node& slot, int moneyId) {
    const db::MoneyDesc* money = db::moneyDesc.require(moneyId);
    if (!money) return false;
    // Money has no grade, career, frame or stars, and an earlier card may have left them visible.
    showCardParts(slot, false);
    slot.image("icon").setTexture(Common::getMoneyIconByType(moneyId)).setScale(kMoneyScale);
    slot.label("Label_ItemName").setText(money->name);
    return true;
}

}  // namespace

DropPreview::DropPreview(Node& panel) {
    // The sheet must be loaded before addStars asks for its frames by name.
    loadSpriteSheet(GAME_STAR_DATA_FILENAME);
    for (int n = 1; n <= kSlotCount; ++n) {
        slots_.push_back(&panel.get(formatText("card_%d", n)));
        addStars(*slots_.back());
    }
}

void DropPreview::setDropCardInfo(int sectionId) {
    // Clearing first means that a section without a row, or a slot without a known item, shows
    // nothing from the previous section.
    hide();
    const db::CardDrop* drops = db::cardDrop.require(sectionId);
    if (!drops) return;
    for (int i = 0; i < kSlotCount; ++i) {
        Node& slot = *slots_[i];
        // Any type other than 1 is looked up as money.
        const auto fill = drops->type[i] == kCardDrop ? fillWithCard : fillWithMoney;
        if (!fill(slot, drops->item[i])) continue;
        // The delay follows the slot number, so a skipped slot leaves a gap in the rhythm. The
        // seventh starts at 6 * 0.05 = 0.3 s and is fully visible at 0.4 s.
        slot.setOpacity(0).runSequence({act::delay(i * kSlotStagger), act::show(), act::fadeIn(kFadeInTime)});
    }
}

void DropPreview::hide() {
    // Stopping the actions matters as much as hiding: a sequence still in its delay would show the
    // slot again.
    for (Node* slot : slots_) slot->hide().stopAllActions();
}

}  // namespace game
