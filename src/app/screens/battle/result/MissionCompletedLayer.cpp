/*
 * Shows what a fight brought: a portrait, experience, gold and one tile per team card, each
 * entering at its own delay. The constructor schedules every entrance up front and then puts a tap
 * catcher into the running scene. bTouchJump_ decides what a tap means: while false, it jumps to
 * the final figures; once true, taps reveal the drop, if there is one, and then leave. Skipping
 * has to settle whatever the entrances left pending, so the timers, the row actions and skipped_
 * must be handled together.
 */
#include "app/screens/battle/result/MissionCompletedLayer.h"

#include <fmt/format.h>

#include "app/data/battle/CountUp.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/battle/result/MemberTile.h"
#include "app/screens/cards/NewCardLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/FlashSprite.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

// When each part enters, in seconds.
constexpr double PLAYEREXP = 0.2;
constexpr double PLAYERGOLD = 0.4;
constexpr double CARD_LINE1 = 0.8;
constexpr double CARD_LINE2 = 1;
constexpr double CARD_LINE3 = 1.2;
constexpr double kRowDelays[] = {CARD_LINE1, CARD_LINE2, CARD_LINE3};
// One start time per team slot, two slots to a row: slots 0 to 3 start at 1 s, slots 4 and 5 of
// the third row at 2 s.
constexpr double kTileStarts[] = {1, 1, 1, 1, 2, 2};
constexpr double kPortraitDelay = 0.2;
constexpr double kSlideTime = 0.2;

constexpr size_t kTilesPerRow = 2;
constexpr Vec2 kPortraitSlide{150, 0};
constexpr Vec2 kCoinOffset{24, -3};
constexpr Vec2 kTileOffset{1, 1};

constexpr int64_t kSecondsBetweenTaps = 2;
constexpr int kCatcherZ = 119;
constexpr int kRevealZ = 120;
constexpr int kSkipZ = 121;
constexpr float kSkipHeight = 133;
constexpr double kSkipBlinkTime = 0.5;
constexpr double kSkipLifetime = 6;

// The entry stays hidden through its delay, then fades and moves together. A delay of 0.2 thus
// brings onArrival at 0.4 s.
void slideIn(
    Node& entry, double delay, Vec2 place, Callback onArrival = [] {}) {
    entry.hide().setOpacity(0).runSequence({act::delay(delay), act::show(),
                                            act::spawn({act::fadeIn(kSlideTime), act::moveTo(kSlideTime, place)}),
                                            act::call(std::move(onArrival))});
}

}  // namespace

MissionCompletedLayer::MissionCompletedLayer(ResultInfo resultInfo)
    : Layout("Json/EditCard/Battle_Completed2.json"), resultInfo_(std::move(resultInfo)), taps_(kSecondsBetweenTaps) {
    const CardList team = mainPlayer().getCardManager().getTeamByIndex(resultInfo_.teamIndex);
    FightAward& award = resultInfo_.award;
    // -1 matches no slot in fillTiles, so no tile is marked. With four cards, an index of 4
    // becomes -1.
    if (award.mvpIdx < 0 || award.mvpIdx >= std::ssize(team)) award.mvpIdx = -1;

    enterPortrait(team);
    enterValue("Panel_Exp", PLAYEREXP, "AddPlayerExpTTF", award.roleExp);
    enterValue("Panel_Gold", PLAYERGOLD, "AddPlayerGold", award.gold);
    Node& purse = get("PlayerMoneyBg");
    purse.add<Gold>().setPosition(purse.size().center() + kCoinOffset);
    fillTiles(team);
    // The delays are summed, not overlapped: four cards fill two rows, so 0.2 + 0.4 + 0.8 + 1
    // makes taps leave from 2.4 s on.
    after(PLAYEREXP + PLAYERGOLD + enterRows(team.size()), [this] { bTouchJump_ = true; });

    TouchListener catcher;
    catcher.began = [](const Touch&) { return TouchClaim::Watch; };
    // The catcher belongs to the scene and not to this layer, hence the ifAlive guard around the
    // use of this.
    catcher.ended = ifAlive([this](const Touch&) { onScreenTap(); });
    runningScene().addAt<Layer>(kCatcherZ).setName("AwardTapArea").listenToTouches(std::move(catcher));
}

void MissionCompletedLayer::enterPortrait(const CardList& team) {
    Sprite& portrait = image("RoleImage");
    if (!team.empty()) {
        // Without a valid mvpIdx the first card lends its picture; an empty team keeps the picture
        // of the layout.
        portrait.setTexture(Common::getHugeIconPathById(team[std::max(resultInfo_.award.mvpIdx, 0)]->getIconId()));
    }
    // The resting place must be read before the next line shifts the portrait 150 to the right.
    const Vec2 place = portrait.position();
    slideIn(portrait.setPosition(place + kPortraitSlide), kPortraitDelay, place);
}

void MissionCompletedLayer::enterValue(std::string_view panel, double delay, std::string_view labelName,
                                       int64_t value) {
    Label& figure = label(labelName).setFont("num/expNum.fnt");
    Node& entry = get(panel);
    slideIn(entry, delay, {0, entry.position().y}, [this, &figure, value] {
        figure.show();
        // A skip does not stop this panel's slide, so it can still arrive afterwards; counting
        // would then start over a figure that is already final.
        if (skipped_) return;
        // The count ends with its figure, and the screen then rests.
        Ticket& counting = counts_.emplace_back();
        // The callback keeps a reference to its own ticket. counts_ is a list, so adding the
        // second ticket leaves the first one in place.
        counting = everyFrame([&figure, value, &counting](double seconds) {
            std::string next = countedText(figure.text(), value, seconds);
            if (next == figure.text()) return counting.cancel();
            figure.setText(std::move(next));
        });
    });
}

double MissionCompletedLayer::enterRows(size_t cards) {
    double delays = 0;
    for (size_t index = 0; index < std::size(kRowDelays); ++index) {
        Node& row = get(fmt::format("Panel_Line{}", index + 1)).hide();
        // Row index 2 needs a fifth card: 2 * 2 >= 4 leaves it hidden for a team of four, and it
        // adds nothing to the sum.
        if (index * kTilesPerRow >= cards) continue;
        slideIn(row, kRowDelays[index], {0, row.position().y});
        rows_.push_back(&row);
        delays += kRowDelays[index];
    }
    return delays;
}

void MissionCompletedLayer::fillTiles(const CardList& team) {
    const FightAward& award = resultInfo_.award;
    for (int slot = 0; slot < std::ssize(kTileStarts); ++slot) {
        Node& holder = get(fmt::format("CardInfo{}", slot + 1)).setVisible(slot < std::ssize(team));
        if (!holder.isVisible()) continue;
        // cardExps may be shorter than the team; a card without an entry gains 0.
        const int gained = slot < std::ssize(award.cardExps) ? award.cardExps[slot] : 0;
        auto& tile = holder.add<MemberTile>(*team[slot], gained, slot == 0, slot == award.mvpIdx);
        tile.centerInParent().setPosition(tile.position() + kTileOffset);
        after(kTileStarts[slot], [&tile] { tile.start(); });
        // Filled slots come first without gaps, so an index into tiles_ is also the index into the
        // team and cardExps.
        tiles_.push_back(&tile);
    }
}

// Both flags are set by hand: stopping the timers also drops the one that would set bTouchJump_,
// and skipped_ holds back counts that have not begun.
void MissionCompletedLayer::updateDataImmediately() {
    const FightAward& award = resultInfo_.award;
    skipped_ = true;
    bTouchJump_ = true;
    stopAllTimers();
    for (Node* row : rows_) {
        row->stopAllActions();
        // These are the end values of slideIn, which the stopped actions no longer reach.
        row->setX(0).setOpacity(255).show();
    }
    for (size_t slot = 0; slot < tiles_.size(); ++slot) {
        tiles_[slot]->finish();
        tiles_[slot]->parent()->setVisible(slot < award.cardExps.size());
    }
    label("AddPlayerExpTTF").setText(award.roleExp).show();
    label("AddPlayerGold").setText(award.gold).show();
    get("RoleImage").show();
}

void MissionCompletedLayer::onScreenTap() {
    if (!bTouchJump_) return updateDataImmediately();
    // A skipping tap returns before this and does not use up the throttle, so the next tap can act
    // at once.
    if (!taps_.accept()) return;
    if (resultInfo_.award.hasDrop() && !newCard_) return revealDrop();
    // While the revealed card is still animating, an accepted tap does nothing.
    if (!newCard_ || newCard_->isNewCardAniOver()) exitBattleView();
}

void MissionCompletedLayer::revealDrop() {
    const FightAward& award = resultInfo_.award;
    newCard_ = &runningScene().addAt<NewCardLayer>(kRevealZ, award.cardId, award.armId, award.cardWid, true);
    if (!newCard_->isNewCardAniOver()) addSkipButton();
}

void MissionCompletedLayer::addSkipButton() {
    constexpr std::string_view kPicture = "Json/RecruitLayer/skip.png";
    auto& button = runningScene().addAt<Button>(kSkipZ, kPicture, kPicture, kPicture);
    button.setName("SkipBtn").setPosition({screenCenter().x, kSkipHeight});
    Ticket blinking =
        button.runAction(act::forever(act::sequence({act::fadeIn(kSkipBlinkTime), act::fadeOut(kSkipBlinkTime)})));
    button.runSequence({act::delay(kSkipLifetime), act::removeSelf()});
    // The handler holds its own weak reference to the card, so it does not need this layer. It
    // only hides the button; the sequence above still removes it 6 s after it appeared.
    button.onTap([&button, blinking, reveal = newCard_]() mutable {
        if (reveal) reveal->skipToAniEnded();
        blinking.cancel();
        button.hide();
    });
}

void MissionCompletedLayer::exitBattleView() {
    app().popView();
    // With isEnd set, the view beneath the battle is closed as well.
    if (resultInfo_.isEnd) app().popView();
}

}  // namespace game
