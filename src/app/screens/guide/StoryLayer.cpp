/*
 * Plays the story from the table, one line per tap on a mask that covers the screen.
 * storyPerform() looks up the line for the current episode and step, carries out its special
 * action, and then hands over to a guide, writes on the black screen or fills the dialogue box
 * with its speakers. When an episode has no further line, the next one begins at step 1, or the
 * layer closes if there is none. Choosing a title interrupts this flow: the mask goes away, and an
 * accepted answer from the player's data brings it back and plays on.
 */
#include "app/screens/guide/StoryLayer.h"

#include "app/data/guide/NewPlayer.h"
#include "app/data/guide/StoryCast.h"
#include "app/data/login/MainPlayer.h"
#include "app/net/Net.h"
#include "app/screens/guide/StoryGuides.h"
#include "app/screens/guide/TitlePanel.h"
#include "app/screens/hub/MainScene.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "config/Assets.h"
#include "db/StoryTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextStyle.h"

namespace game {

using namespace engine;

namespace {

// The table's number is cast to this type, so the order of the names is part of the data's format:
// 3 lifts the black screen, and a name inserted before it would shift the meaning of existing
// lines.
enum class SpecialAction { NONE, ENTER_ATTACK, BLACKSCREEN, FADEIN_NEW, GET_TITLE, ENTER_MAIN };

constexpr int kStepAfterTitle = 7;

constexpr int kVeilZ = -1;
constexpr int kRoleZ = 1;
constexpr int kDialogZ = 2;
constexpr int kMaskZ = 5;
constexpr int kCoverZ = 10;

/// Sets the speakers off from the screen behind them.
constexpr Color kVeil = Color::black(110);
// On a screen 640 wide, the left speaker slides from x = -320 to 200 and the right one from 960 to
// 440.
constexpr float kRoleScale = 1.28f;
constexpr float kRoleY = 350;
constexpr float kRoleSlide = 520;
constexpr double kRoleSlideTime = 0.3;
constexpr double kFadeTime = 1;

constexpr float kDialogY = 124;
constexpr Size kDialogBox{640, 210};
/// The borders of the box, and the name's plate on its upper one, keep their size when the box grows.
constexpr Insets kDialogSlices{30, 80, 30, 30};
constexpr Vec2 kNamePlace{60, 175};
constexpr float kNameSize = 30;
constexpr float kNameWidth = 240;
constexpr Vec2 kTextPlace{40, 80};
constexpr Size kTextBox{560, 145};
/// In the box's lower right corner, clear of the text.
constexpr Vec2 kGoOnPlace{597, 25};
constexpr float kTextSize = 28;
constexpr Size kNarrationBox{560, 150};
constexpr float kNarrationSize = 30;
constexpr Color kTextColor = Color::hex(0xf6ead0);

std::string backgroundPicture(int number) {
    return formatText("bg/heiye/%d.png", number);
}

}  // namespace

StoryLayer::StoryLayer(int firstStep)
    : curStep_(firstStep),
      layerBg_(add<Sprite>()),
      roles_(addAt<Node>(kRoleZ)),
      dialogBg_(addAt<Sprite>(kDialogZ, "Json/Story/diban.png")),
      roleName_(dialogBg_.add<Label>("", TTF_FILE::HEADING, kNameSize)),
      dialog_(dialogBg_.add<Label>("", TTF_FILE::BODY, kTextSize)),
      goOn_(dialogBg_.add<Sprite>("Json/Story/goOn.png")) {
    whileAlive(mainPlayer().addEventListener(MainPlayer::kNameAnswer,
                                             [this](const NameAnswer& answer) { playerNameRes(answer.isAccepted); }));
    // An opening episode is ended at once, and the given first step gives way to step 1 of what
    // follows. A player who already has a title joins the title episode after the choice, so the
    // question is not put twice.
    if (guideManager().episode == Episode::Opening) {
        nextEpisode();
    } else if (guideManager().episode == Episode::Title && mainPlayer().getPlayerTitle() != 0) {
        curStep_ = kStepAfterTitle;
    }
    initLayout();
}

void StoryLayer::initLayout() {
    addAt<ColorLayer>(kVeilZ, kVeil);
    addMaskLayer();
    layerBg_.setName("StoryBg").setPosition(screenCenter());
    dialogBg_.setNineSlice(kDialogSlices).setName("DialogBox").hide();
    roleName_.setMaxWidth(kNameWidth).setName("RoleName").setColor(kTextColor);
    roleName_.setAnchor(anchor::kLeft);
    dialog_.setBox(kTextBox).setAlignment(HAlign::Left).setName("Dialog").setColor(kTextColor);
    dialog_.setAnchor(anchor::kLeft);
    goOn_.setName("GoOn").setPosition(kGoOnPlace);
    setDialogHeight(kDialogBox.height);
}

void StoryLayer::setDialogHeight(float height) {
    // The box grows upwards, and the name and the text keep their places under its upper edge.
    const float growth = height - kDialogBox.height;
    // The position is the box's centre, so it moves by half the growth and the lower edge stays
    // put. At height 310 the growth is 100 and the centre 174, which leaves the lower edge at 174
    // - 155 = 19, the same as 124 - 105 for the usual height.
    dialogBg_.setSize({kDialogBox.width, height}).setPosition({screenCenter().x, kDialogY + growth / 2});
    roleName_.setPosition(kNamePlace + Vec2{0, growth});
    dialog_.setPosition(kTextPlace + Vec2{0, growth});
}

void StoryLayer::addMaskLayer() {
    mask_ = &addAt<Layer>(kMaskZ).setName("StoryMask").onTap([this] {
        // A tap that carries the same time as the start of the current line is ignored, so one
        // moment cannot skip two lines.
        if (deviceTime() != showStart_) storyPerform();
    });
}

void StoryLayer::onEnter() {
    // The first line waits for the stage, because a guide needs the scene that this layer is in.
    if (!std::exchange(hasStarted_, true)) storyPerform();
}

void StoryLayer::storyPerform() {
    showStart_ = deviceTime();
    // Episode and step together make the key, so a gap in the step numbers ends the episode early.
    const db::StoryDef* line = db::storyDef.find(db::storyKey(static_cast<int>(guideManager().episode), curStep_));
    if (!line) {
        if (!nextEpisode()) return close();
        // Plays the first line of the new episode, since nextEpisode() has set the step to 1. An
        // episode without lines is passed over in the same way.
        return storyPerform();
    }

    // The step moves on before the line is carried out, because a special action may stop the taps
    // and leave a later storyPerform() to continue from here.
    ++curStep_;
    // This must come before the text is placed: a line that darkens the screen creates the label
    // for its own words, and a line that lifts the darkness has its words in the dialogue box
    // again.
    specialHandling(*line);
    if (line->guide > 0) {
        newManGuide(line->guide);
    } else if (tempLabel_) {
        tempLabel_->setText(line->dialog);
    } else {
        // The left role goes first, because a change there clears both speakers, and the right one
        // would be lost if it were already standing.
        setLeftRole(line->left);
        setRightRole(line->right);
        setDialog(*line);
        setLayerBg(line->bg);
    }
}

bool StoryLayer::nextEpisode() {
    curStep_ = 1;
    return guideManager().endStoryEpisode();
}

void StoryLayer::close() {
    // The scene has to be asked for while the layer is still in it.
    if (auto* hub = dynamic_cast<MainScene*>(scene())) hub->releaseGuideMask();
    removeFromParent();
}

void StoryLayer::newManGuide(int guide) {
    // The mask would keep the taps from the widgets that the guide points at. The line's special
    // action may have removed it already, hence the test.
    if (mask_) mask_->removeFromParent();
    hide();
    storyGuideByIdx(guide);
}

// A number that matches none of the cases does nothing, and the line is then shown as usual.
void StoryLayer::specialHandling(const db::StoryDef& line) {
    switch (static_cast<SpecialAction>(line.other)) {
        case SpecialAction::NONE: return;
        case SpecialAction::ENTER_ATTACK:
            // A further tap would move the story on before the fight has begun.
            mask_->removeFromParent();
            addAt<ColorLayer>(kCoverZ).swallowAllTouches();
            firstFight_.emplace();
            return;
        case SpecialAction::BLACKSCREEN: return showBlackScreen();
        case SpecialAction::FADEIN_NEW: return liftBlackScreen();
        case SpecialAction::GET_TITLE: return initSelectTitle();
        case SpecialAction::ENTER_MAIN: return fadeIntoHub(line.bg);
    }
}

void StoryLayer::showBlackScreen() {
    // A black screen that is still up fades out by itself while the new one fades in, so two in a
    // row do not share a label.
    liftBlackScreen();
    blackMask_ = &addAt<ColorLayer>(kCoverZ);
    tempLabel_ = &blackMask_->add<Label>("", TTF_FILE::HEADING, kNarrationSize);
    tempLabel_->setBox(kNarrationBox)
        .setAlignment(HAlign::Center)
        .setName("Narration")
        .setColor(kTextColor)
        .centerInParent();
    // The opacity cascades so that the narration fades together with the black behind it.
    blackMask_->setCascadeOpacity(true).setOpacity(0).runAction(act::fadeIn(kFadeTime));
}

void StoryLayer::liftBlackScreen() {
    if (!blackMask_) return;
    // A fade-in that is still running would work against the fade-out.
    blackMask_->stopAllActions();
    blackMask_->runSequence({act::fadeOut(kFadeTime), act::removeSelf()});
    // Both pointers are cleared now and not when the fade ends, so the next words go to the
    // dialogue box while the old screen is still fading.
    blackMask_ = nullptr;
    tempLabel_ = nullptr;
}

void StoryLayer::fadeIntoHub(int background) {
    add<Sprite>(backgroundPicture(background))
        .setPosition(screenCenter())
        .runSequence({act::fadeOut(kFadeTime), act::call([] { app().enterMainScene(); }), act::removeSelf()});
}

void StoryLayer::initSelectTitle() {
    mask_->removeFromParent();
    dialog_.setAlignment(HAlign::Left, VAlign::Top);
    goOn_.hide();
    auto& chooser = addAt<TitlePanel>(kCoverZ);
    titlePanel_ = &chooser;
    // The distance from the box's upper edge to the top of the text: 210 - (80 + 145 / 2) = 57.5.
    // It holds for any height, because the text moves up with the edge.
    const float questionTop = kDialogBox.height - (kTextPlace.y + kTextBox.height / 2);
    // The box must have its final height before layOut() reads its place on the screen. The rows
    // are placed from its lower edge, which the new height does not move.
    setDialogHeight(chooser.boxHeight(dialogBg_.worldBox().bottom(), questionTop));
    chooser.layOut(dialogBg_.worldBox());
}

void StoryLayer::playerNameRes(bool isAccepted) {
    // Name answers also arrive when no title is being chosen, and these must not advance the
    // story. A refusal leaves the panel open for another try.
    if (!isAccepted || !titlePanel_) return;
    titlePanel_->removeFromParent();
    setDialogHeight(kDialogBox.height);
    dialog_.setAlignment(HAlign::Left);
    goOn_.show();
    // The new mask has to exist before the next line is played, because that line may itself
    // remove it.
    addMaskLayer();
    storyPerform();
}

void StoryLayer::setLeftRole(int code) {
    const bool hasPortrait = code != StoryRole::kNobody && code != StoryRole::kPlayer;
    // The same speaker with a portrait stays where he stands and does not slide in again. For
    // nobody and for the player, the roles are always cleared and built anew.
    if (std::exchange(preRoleId_, code) == code && hasPortrait) return;
    roles_.removeAllChildren();
    createRole(code, -screenCenter().x, kRoleSlide);
}

void StoryLayer::setRightRole(int code) {
    if (Node* role = createRole(code, 3 * screenCenter().x, -kRoleSlide)) role->setFlipped(true);
}

Node* StoryLayer::createRole(int code, float fromX, float slide) {
    const std::optional<int> icon = storyPortrait(mainPlayer(), code);
    if (!icon) return nullptr;
    Node& role = roles_.add<Sprite>(Common::getHugeIconPathById(*icon));
    role.setName("Role").setScale(kRoleScale).setPosition({fromX, kRoleY});
    role.runAction(act::moveBy(kRoleSlideTime, {slide, 0}));
    return &role;
}

void StoryLayer::setDialog(const db::StoryDef& line) {
    dialogBg_.show();
    // Either may hold the player's own name.
    roleName_.setForeignText(storySpeaker(mainPlayer(), line));
    dialog_.setForeignText(storyDialog(mainPlayer(), line));
}

void StoryLayer::setLayerBg(int background) {
    // 0 means no picture, so the numbers in the table are one higher than those of the files: 1
    // shows 0.png and 5 shows 4.png.
    layerBg_.setTexture(background == 0 ? "" : backgroundPicture(background - 1));
}

}  // namespace game
