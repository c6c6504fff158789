/*
 * Runs the screen where the player picks a chapter, a section and a team and asks to start the
 * fight. A chapter is shown by `updateChapterSelLayer`, which fills the places and selects one;
 * changes of chapter or mode go through `turnPage`, which moves the old page out before the new
 * one is filled. A start is sent by `onStartSection`, and its answer comes back as an event to
 * `onStartSectionRes`, which puts up the loading layer. Whenever a page has moved in, the tutorial
 * gets its chance to take over.
 */
#include "app/screens/campaign/SectionSelLayer.h"

#include "app/data/campaign/FightGates.h"
#include "app/data/campaign/SectionChoice.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "db/CampaignTables.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kBackdropZ = -1;
constexpr int kToastZ = 10;
constexpr int kLoadingZ = 100;
constexpr int kStoryZ = 1000;

constexpr double kEntryDelay = 0.5;
constexpr double kMoveOutTime = 0.8;
// Longer than `kMoveOutTime`, so the mode cannot be tapped again before the turn under way has put
// in its new panel.
constexpr double kModeLockTime = 1;
constexpr double kFightEffectInterval = 2;

constexpr int kTeamCount = 4;
constexpr int kTeamChoiceLevel = 10;

constexpr int kGuidedChapter = 1;

std::string teamButton(int team) {
    return formatText("team_%d", team);
}

}  // namespace

SectionSelLayer::SectionSelLayer(SectionType mode, std::optional<int> chapterId, std::optional<int> place)
    : BaseLayer(HubState::CLEAR),
      levels_(mainPlayer().getLevelManager()),
      layout_(add<Layout>("Json/SectionSel/SectionSel.json")),
      msgBox_(addAt<MessageBoxLayer>(kToastZ)),
      drops_(get("drop")),
      mode_(mode),
      chapterId_(chapterId),
      defaultPlace_(place) {
    backKey_ = app().getBackKeyPadManager().addListenerWhileShown([] { app().enterMainLayer(); });
    addAt<Sprite>(kBackdropZ, "bg/heiye/3.png").setPosition(screenCenter());
    layout_.play("ArrowMove");
    addButtons();
    addFightEffect();
}

void SectionSelLayer::addButtons() {
    for (int place = 1; place <= kPlacesInChapter; ++place) {
        Button& button = get<Button>(formatText("section_%d", place));
        button.onTap([this, place] { sectionSelectedByIndex(place); });
        // Filled in the order of the places, so place n is at index n - 1 everywhere below.
        places_.emplace_back(button);
    }
    for (int team = 1; team <= kTeamCount; ++team) onButton(get(teamButton(team)), [this, team] { startFight(team); });
    onButton(get("preBtn"), [this] { onPreChapter(); });
    onButton(get("nextBtn"), [this] { onNextChapter(); });
    onButton(get("fightBtn"), [this] { onClickFightBtn(); });
    onButton(get("NormalCheckBtn"), [this] { onModeTapped(SectionType::NORMAL); });
    onButton(get("EliteCheckBtn"), [this] { onModeTapped(SectionType::ELITE); });
}

void SectionSelLayer::addFightEffect() {
    loadArmatureFile("effect/section/chuji/chuji.anim.json");
    Armature& effect = get("fightBtn").add<Armature>("chuji");
    // Replayed on a timer, it is an ambient loop all the same.
    effect.setAmbient(true).play("chuji").centerInParent();
    // The timer is the effect's own, so the reference it captures is not used after the effect is
    // gone.
    effect.every(kFightEffectInterval, [&effect] { effect.play("chuji"); });
}

void SectionSelLayer::onEnter() {
    BaseLayer::onEnter();
    levels_.onEliteInfo();
    // Until a new request goes out, `onStartSectionRes` ignores start answers, such as a late one
    // from an earlier visit.
    requested_.reset();
    isLoading_ = false;
    team_ = 1;

    initModePanel();
    get("Panel_SubCenter").hide();
    // Needs the chapter that `initModePanel` has just settled. The page is filled while its panel
    // is hidden, half a second before it moves in.
    updateChapterSelLayer();
    after(kEntryDelay, [this] {
        get("Panel_SubCenter").show();
        moveIn();
    });
    whileEntered(levels_.addEventListener(EVENT_CODE::UPDATELEVELSEL,
                                          [this](const TollgateAnswer& answer) { onStartSectionRes(answer); }));
    // A zone login ends a reconnect: a start that went out on the silent link gets no answer. The tutorial holds the
    // hub and waits for that answer, so the player goes home, where the tutorial picks up its thread again.
    whileEntered(mainPlayer().addEventListener(MainPlayer::kZoneAnswer, [this] {
        if (std::exchange(isGuidedStart_, false) && !isLoading_) app().enterMainLayer();
    }));
}

void SectionSelLayer::onExit() {
    // The next entry then starts from the default chapter of the mode, which itself is kept.
    chapterId_.reset();
    sectionId_.reset();
}

void SectionSelLayer::onLeaveAction(const Action& swap) {
    // Nothing may move in again, or start a tutorial step, on a layer that is going.
    stopAllActions();
    layout_.stop("UIAniIn");
    // Started after the stop above, which would otherwise end this sequence as well.
    runSequence({layout_.timeline("UIAniOut"), act::delay(kMoveOutTime), swap});
}

void SectionSelLayer::initModePanel() {
    mode_ == SectionType::ELITE ? initElitePanel() : initNorPanel();
    initTeamSelBtn();
    get("TeamPanel").hide();
    showModeBoxes();
    // Fills in a chapter after a reset or when the caller gave none. One that is already set, as
    // by `guideSelSection`, stays.
    if (!chapterId_) chapterId_ = defaultChapter(levels_, mode_);
}

void SectionSelLayer::initNorPanel() {
    dressPanel("Json/SectionSel/bbg.png", "Json/SectionSel/jiantou.png");
}

void SectionSelLayer::initElitePanel() {
    dressPanel("Json/SectionSel/ybg.png", "Json/SectionSel/yjiantou.png");
}

void SectionSelLayer::dressPanel(std::string_view background, std::string_view arrow) {
    image("bgPic").setTexture(background);
    for (const char* name : {"preBtn", "nextBtn"}) get<Button>(name).setPictures(arrow, arrow).setPressZoom(true);
}

void SectionSelLayer::initTeamSelBtn() {
    for (int team = 1; team <= kTeamCount; ++team) {
        // A team without cards cannot be tapped. The count is read again at each entry and each
        // change of mode.
        get<Button>(teamButton(team))
            .setPictures(formatText("Json/SectionSel/duiwu0%d_normal.png", team))
            .setEnabled(mainPlayer().getCardManager().getTeamPlayerNum(team) > 0);
    }
}

void SectionSelLayer::showModeBoxes() {
    get<CheckBox>("NormalCheckBtn").setSelected(mode_ == SectionType::NORMAL);
    get<CheckBox>("EliteCheckBtn").setSelected(mode_ == SectionType::ELITE);
}

void SectionSelLayer::onModeTapped(SectionType mode) {
    // A last open chapter of 0 means that the elite mode has nothing to show yet, so the player
    // stays in the present mode.
    if (mode != mode_ && mode == SectionType::ELITE && lastOpenChapter(levels_, mode) == 0) {
        runningScene().showMessageBox(MESSAGE_TIPS::ELITE_LEVE_CLOSE);
    } else if (mode != mode_) {
        mode_ = mode;
        // While the old page moves out there is neither chapter nor section, so taps on the
        // arrows, the places and the fight button do nothing until `initModePanel` has set a
        // chapter.
        chapterId_.reset();
        sectionId_.reset();
        if (mode == SectionType::ELITE) levels_.onEliteInfo();
        turnPage([this] { initModePanel(); });
        for (const char* name : {"NormalCheckBtn", "EliteCheckBtn"}) get(name).lockTouchFor(kModeLockTime);
    }
    // Runs on every path, so the boxes show `mode_` again after a refused tap or a tap on the
    // present mode.
    showModeBoxes();
}

void SectionSelLayer::onPreChapter() {
    if (!chapterId_ || *chapterId_ <= firstChapter(mode_)) return;
    --*chapterId_;
    turnPage();
}

void SectionSelLayer::onNextChapter() {
    if (!chapterId_) return;
    if (*chapterId_ >= lastOpenChapter(levels_, mode_)) return msgBox_.showText(MESSAGE_TIPS::NEXT_CHAPTER_NOT_OPEN);
    // The number changes at once, the page only after 0.8 s. Two quick taps from chapter 3 make it
    // 5, and both turns then show chapter 5.
    ++*chapterId_;
    turnPage();
}

void SectionSelLayer::turnPage(Callback change) {
    layout_.stop("UIAniIn");
    layout_.play("UIAniOut");
    // `change` runs before the chapter is tested because `initModePanel` is what sets one after a
    // change of mode.
    after(kMoveOutTime, [this, change = std::move(change)] {
        if (change) change();
        if (!chapterId_) return;  // a change of mode has overtaken this turn
        moveIn();
        updateChapterSelLayer();
    });
}

void SectionSelLayer::moveIn() {
    layout_.stop("UIAniOut");
    // The guide is called at the end of the movement, when the nodes it points at have come to
    // rest.
    layout_.play("UIAniIn", [this] { guideCallFunc(); });
}

void SectionSelLayer::updateChapterSelLayer() {
    const int chapter = *chapterId_;
    // Cleared so that the selection at the end is not taken for a repeat. `show` has made new,
    // hidden rings by then, and the same section must be selected again to start them.
    sectionId_.reset();
    drops_.hide();
    app().releaseCache();

    const db::SectionDef* first = levels_.getSectionInfo(chapter, 1);
    image("title").setTexture(first ? sectionPicture(first->titlePic) : "");
    for (int place = 1; place <= kPlacesInChapter; ++place) {
        if (const db::SectionDef* section = levels_.getSectionInfo(chapter, place)) {
            places_[place - 1].show(*section, mode_, placeState(levels_, mode_, *section));
        } else {
            places_[place - 1].hide();
        }
    }
    // The place given to the constructor counts for the first page only; `exchange` empties it,
    // and later pages open at the default place.
    sectionSelectedByIndex(std::exchange(defaultPlace_, std::nullopt).value_or(defaultPlace(levels_, mode_, chapter)));
}

void SectionSelLayer::sectionSelectedByIndex(int place) {
    if (!chapterId_ || place < 1 || place > kPlacesInChapter) return;
    const db::SectionDef* section = places_[place - 1].section();
    // A second tap on the selected place ends here, which keeps its animations from starting over.
    // With no section selected the ids differ, so the first selection goes through.
    if (!section || section->id == sectionId_) return;
    for (int other = 1; other <= kPlacesInChapter; ++other) places_[other - 1].setSelected(other == place);
    sectionId_ = section->id;
    drops_.setDropCardInfo(section->id);
    levels_.setSelSection(section->id, mode_);
}

void SectionSelLayer::onClickFightBtn() {
    if (!sectionId_) return;
    // Below level 10 there is no choice of team and the fight starts with team 1. From level 10
    // on, the button opens and closes the team panel.
    if (mainPlayer().getLv() < kTeamChoiceLevel) return startFight(1);
    Node& teams = get("TeamPanel");
    teams.setVisible(!teams.isVisible());
}

void SectionSelLayer::startFight(int team) {
    if (!sectionId_) return;
    // Set before the check, which reads `team_`.
    team_ = team;
    if (whetherAllowFight()) onStartSection();
}

bool SectionSelLayer::whetherAllowFight() {
    const auto refusal = entryRefusal(mainPlayer().getCardManager(), team_);
    if (refusal) msgBox_.showText(*refusal);
    return !refusal;
}

void SectionSelLayer::onStartSection() {
    if (!sectionId_) return;
    // The loading layer is built from this copy, so a section or team picked while the answer is
    // on its way does not change the fight that was asked for.
    requested_ = Sortie{chapterOf(*sectionId_), *sectionId_, team_, mode_ == SectionType::ELITE};
    levels_.sendEnterSection(*sectionId_, team_);
}

void SectionSelLayer::onStartSectionRes(const TollgateAnswer& answer) {
    // The event also brings answers of other kinds, and `requested_` must hold a value before it
    // is read below.
    if (answer.kind != TollgateAnswer::Kind::ENTER || !requested_) return;
    const bool wasGuided = std::exchange(isGuidedStart_, false);
    if (answer.succ != 0) {
        // The tutorial holds the hub and has no step to show here.
        if (wasGuided) app().enterMainLayer();
        return;
    }
    // The flag stays set until the next entry, so a second good answer adds no second loading
    // layer.
    if (!std::exchange(isLoading_, true)) runningScene().addAt<AtkPreLoadingLayer>(kLoadingZ, *requested_);
}

void SectionSelLayer::guideCallFunc() {
    const GuideManager& guide = guideManager();
    // The hooks are tried in this order and the first one present wins. The story waits until its
    // section of chapter 1 has been passed.
    if (const auto* hook = guide.hook("sections.choose")) return guideSelSection(hook->place);
    if (const auto* hook = guide.hook("sections.afterMarch")) return fightOutJudge(hook->place, hook->firstStep);
    const auto* story = guide.hook("sections.bookStory");
    if (story && levels_.isSectionPass(db::sectionKey(kGuidedChapter, story->place)))
        startStory(runningScene(), kStoryZ);
}

void SectionSelLayer::guideSelSection(int place) {
    if (chapterId_ != kGuidedChapter) {
        // A player who ran ahead of the story would be shown a locked place. The turn's end calls the guide again.
        mode_ = SectionType::NORMAL;
        // Set before the turn, so `initModePanel` finds a chapter and does not replace it with the
        // default one. On the next call the chapter matches and the steps below are reached.
        chapterId_ = kGuidedChapter;
        return turnPage([this] { initModePanel(); });
    }
    // Looked up here because `fightOutJudge` also leads to this method, and it was called for
    // another hook.
    const auto* hook = guideManager().hook("sections.choose");
    if (!hook) return;
    guideManager().guideByStep(
        hook->firstStep, {{&places_[place - 1].border(), ifAlive([this, place] { sectionSelectedByIndex(place); })},
                          {&get("fightBtn"), ifAlive([this] {
                               // Marks the request as the tutorial's, so that a refusal or a new
                               // zone login sends the player home. This way skips `startFight`, so
                               // `team_` is still 1 unless a team was tapped since the entry.
                               isGuidedStart_ = true;
                               onStartSection();
                           })}});
}

void SectionSelLayer::fightOutJudge(int place, int cureStep) {
    GuideManager& guide = guideManager();
    // The guide decides from whether the section was passed: on to the story, to the cure entry of
    // the tool bar, home, or back to choosing the same place.
    switch (guide.afterMarch(place, levels_.isSectionPass(db::sectionKey(kGuidedChapter, place)))) {
        using enum GuideProgress::AfterMarch;
        case Story: startStory(runningScene(), kStoryZ); break;
        case Cure: guide.guideByStep(cureStep, {toolBarEntry(HubState::CURE)}); break;
        case Home: app().enterMainLayer(); break;
        case Retry: guideSelSection(place); break;
    }
}

// Without a chapter the screen opens at the default one of its mode, and without a place at the
// default place of that chapter.
std::unique_ptr<SectionSelLayer> createNormalBattle(std::optional<int> chapterId, std::optional<int> place) {
    return std::make_unique<SectionSelLayer>(SectionType::NORMAL, chapterId, place);
}

std::unique_ptr<SectionSelLayer> createEliteBattle(std::optional<int> chapterId, std::optional<int> place) {
    return std::make_unique<SectionSelLayer>(SectionType::ELITE, chapterId, place);
}

}  // namespace game
