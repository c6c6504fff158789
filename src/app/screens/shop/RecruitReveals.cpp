/*
 * Works through a queue of drawn cards whose front is the one on screen. showAward starts the
 * chain when the queue was empty; each dismiss removes the front and calls revealFirst until none
 * is left. The music pauses once per run, not once per card.
 */
#include "app/screens/shop/RecruitReveals.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/NewCardLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/Volume.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSkipY = 133;
constexpr double kSkipFade = 0.5;
constexpr double kSkipLife = 6;
constexpr std::string_view kSkipPicture = "Json/RecruitLayer/skip.png";

}  // namespace

void RecruitReveals::showAward(const std::vector<RecruitedCard>& cards) {
    // Read before the insert, which would hide whether a reveal is running. Cards that come during
    // one only join the queue, and an empty draw returns before the music is paused.
    const bool wasIdle = cards_.empty();
    cards_.insert(cards_.end(), cards.begin(), cards.end());
    if (!wasIdle || cards_.empty()) return;
    audio().pauseMusic();
    revealFirst();
}

void RecruitReveals::revealFirst() {
    const auto [cardId, wid] = cards_.front();
    auto& reveal = add<NewCardLayer>(cardId, 0, wid, false);
    reveal.swallowAllTouches();

    const auto onRelease = [this, &reveal](const Touch& touch) {
        // A release counts only after the animation has ended and outside the reveal's button,
        // whose taps keep their own meaning.
        if (reveal.isNewCardAniOver() && !reveal.btnRect().contains(touch.position)) dismiss();
    };
    add<Layer>().listenToTouches({.began = [](const Touch&) { return TouchClaim::Watch; }, .ended = onRelease});

    CardManager& book = mainPlayer().getCardManager();
    // An unknown answer from the book counts as a new card. Inserting it at once makes a second
    // copy in the same draw appear as known, without animation or skip button.
    if (book.isCardInBook(cardId).value_or(false)) {
        reveal.setNewCardAniOver();
    } else {
        book.insertBookInfo(cardId);
        addSkipButton(reveal);
    }
}

void RecruitReveals::addSkipButton(NewCardLayer& reveal) {
    auto& skip = add<Button>(kSkipPicture, kSkipPicture, kSkipPicture);
    skip.setName("SkipBtn").setPosition({screenCenter().x, kSkipY}).onTap([&skip, &reveal] {
        reveal.skipToAniEnded();
        skip.hide();
    });
    skip.runAction(act::forever(act::sequence({act::fadeIn(kSkipFade), act::fadeOut(kSkipFade)})));
    // Runs beside the endless blinking and ends it by removing the button.
    skip.runSequence({act::delay(kSkipLife), act::removeSelf()});
}

void RecruitReveals::dismiss() {
    // Clears the reveal, its touch layer and any skip button together, before the next card adds
    // its own.
    removeAllChildren();
    cards_.pop_front();
    onDismissed_();
    if (!cards_.empty()) {
        revealFirst();
    } else if (storedVolume(kMusicVolumeKey) != 0) {
        // Muting only pauses the music, so resuming would undo it.
        audio().resumeMusic();
    }
}

}  // namespace game
