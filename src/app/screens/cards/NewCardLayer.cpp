/*
 * Reveals a newly gained card with a drop animation, or a piece of equipment when the id belongs
 * to no card. For a card, the constructor fills the texts and pictures first and then starts the
 * animation, while the panel fades in over it. A recruit already in the book skips to the revealed
 * frame. The details open only when bShowAniOver_ is set and the card can still be found.
 */
#include "app/screens/cards/NewCardLayer.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/CardDetailLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameArmature.h"
#include "app/shell/Globals.h"
#include "app/shell/Volume.h"
#include "config/Assets.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kBackdropZ = 1;
constexpr int kAnimationZ = 2;
constexpr int kLayoutZ = 3;
constexpr int kDetailZ = 123;

constexpr std::string_view kMovement = "ceshi";
constexpr int kRevealedFrame = 219;
// Scales the animation with the screen's height: 4 at a height of 960, and 2 at 480.
constexpr float kAnimationScalePerHeight = 4.0f / 960;
constexpr float kArtScale = 0.3f;
constexpr double kFadeDelay = 2;
constexpr double kFadeTime = 2;
constexpr double kDetailLock = 0.8;
constexpr size_t kLineBytes = 72;

}  // namespace

NewCardLayer::NewCardLayer(int cardId, int armId, Wid wid, bool dropCard)
    : uiWidget_(addAt<Layout>(kLayoutZ, "GetNewCard/GetNewCard.json")) {
    const auto* kind = db::cardDef.find(cardId);
    if (!kind) {
        showArm(armId);
        return;
    }
    const CardManager& cards = mainPlayer().getCardManager();
    // Only a recruit can count as known. If the book gives no answer, the card is treated as
    // unknown and gets the full animation.
    const bool isKnownRecruit = !dropCard && cards.isCardInBook(cardId).value_or(false);
    get("new").setVisible(dropCard ? cards.isNewCard(cardId) : !isKnownRecruit);
    showCard(*kind, wid);
    playDrop(*kind, !isKnownRecruit);
}

void NewCardLayer::onEnter() {
    // With the volume at zero no effect is started, so soundIdx_ stays empty and onExit has
    // nothing to stop.
    if (storedVolume(kSoundVolumeKey) > 0) soundIdx_ = audio().playEffect(SOUNDS_FX::NEW);
}

void NewCardLayer::onExit() {
    // The exchange empties the index as it is read, so the same effect is not stopped twice.
    if (soundIdx_) audio().stopEffect(*std::exchange(soundIdx_, std::nullopt));
}

void NewCardLayer::skipToAniEnded() {
    // There is no animation when equipment is shown, hence the check.
    if (animation_) animation_->play(kMovement, kRevealedFrame);
    // The fade must stop before the opacity is set, or it would go on changing the value.
    uiWidget_.stopAllActions();
    uiWidget_.setOpacity(255);
    setNewCardAniOver();
}

void NewCardLayer::showCard(const db::CardDef& kind, Wid wid) {
    addAt<Sprite>(kBackdropZ, CardPictures::backdrop(kind.quality)).setPosition(screenCenter());
    btnRect_ = get("moreBtn").onTap([this, wid] { showDetail(wid); }).worldBoxWithChildren();
    image("namePic").setTexture(Common::getCardNameIconById(kind.id, Common::CardNameSize::Title));
    image("GradePic").setTexture(CardPictures::gradeBadge(kind.grade));
    image("CareerPic").setTexture(CardPictures::careerBadge(kind.career));
    label("name").setText(kind.name);
    setStringWithLength(kind.dialog);
}

void NewCardLayer::showArm(int armId) {
    // Equipment has no drop to wait for, so the reveal counts as over from the start.
    setNewCardAniOver();
    for (const char* name : {"CardBar", "InfoBar", "moreBtn"}) get(name).hide();
    const auto* arm = db::armDef.find(armId);
    // With an unknown id, the card's panels stay hidden and nothing takes their place.
    if (!arm) return;

    addAt<Sprite>(kBackdropZ, CardPictures::backdrop(arm->quality)).setPosition(screenCenter());
    get("ArmBar").show();
    image("armPic").setTexture(Common::getArmIconById(arm->icon));
    image("framePic").setTexture(Common::getQualityFrame(arm->quality));
    label("armName").setText(arm->name);
    uiWidget_.play("showArm");
}

void NewCardLayer::playDrop(const db::CardDef& kind, bool fromStart) {
    loadArmatureFile("effect/kapaidiaoluo/kapaidiaoluo.anim.json");
    const float scale = kAnimationScalePerHeight * screenSize().height;
    animation_ = &addChild(Common::createGameArmature("kapaidiaoluo", screenCenter(), scale), kAnimationZ);
    // Puts this card's art on the animation's bone, so one animation file serves every card.
    animation_->setBoneDisplay("juese", std::make_unique<Sprite>(Common::getHugeIconPathById(kind.icon)))
        .setScale(kArtScale);
    // The handler is attached before play, so that the end of the movement finds it in place.
    animation_->onComplete([this] { setNewCardAniOver(); }).play(kMovement, fromStart ? 0 : kRevealedFrame);

    // The panel stays invisible for two seconds and is fully there after four. Without the full
    // animation its opacity is left alone.
    if (fromStart) uiWidget_.setOpacity(0).runSequence({act::delay(kFadeDelay), act::fadeIn(kFadeTime)});
}

void NewCardLayer::setStringWithLength(std::string_view dialog) {
    // Two lines have labels of their own, so that any number of lines is centred in the panel.
    const auto setLines = [&](std::initializer_list<const char*> names) {
        size_t begin = 0;
        size_t limit = 0;
        for (const char* name : names) {
            limit += kLineBytes;
            // Cuts at a character boundary so that no character is split between labels. The limit
            // counts from the start of the text: 100 one-byte characters give lines of 72 and 28.
            const size_t end = limit < dialog.size() ? characterBoundary(dialog, limit) : dialog.size();
            label(name).setText(dialog.substr(begin, end - begin));
            begin = end;
        }
    };
    if (dialog.size() <= kLineBytes) {
        setLines({"line_2"});
    } else if (dialog.size() <= 2 * kLineBytes) {
        setLines({"line_4", "line_5"});
    } else if (dialog.size() <= 3 * kLineBytes) {
        setLines({"line_1", "line_2", "line_3"});
    }
}

void NewCardLayer::showDetail(Wid wid) {
    // Looked up at the moment of the tap, since the card may no longer be there.
    CardPtr card = mainPlayer().getCardManager().getCardByWid(wid);
    if (!bShowAniOver_ || !card) return;
    CardDetailLayer::open(std::move(card), kDetailZ);
    get("moreBtn").lockTouchFor(kDetailLock);
}

}  // namespace game
