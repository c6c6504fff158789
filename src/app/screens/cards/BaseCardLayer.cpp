/*
 * Draws the parts that card views have in common: stars, health bar, badges, frame and background.
 * The init and set functions look up widgets by name in a template that the caller owns, and keep
 * no reference to it. CardPictures turns a card's numbers into picture paths, and the drawing
 * functions take theirs from there. The twinkling action is the one piece of state kept between
 * calls.
 */
#include "app/screens/cards/BaseCardLayer.h"

#include <algorithm>

#include "app/data/Percent.h"
#include "app/data/cards/MonsterCard.h"
#include "config/Assets.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

constexpr int kStarFrames = 14;
constexpr float kHpFontDrop = 2;
constexpr int kGodBackgroundQuality = 7;

std::string_view colorName(int quality) {
    constexpr std::string_view kNames[] = {"green", "blue", "purple", "yellow", "red"};
    // Qualities outside 1 to 5 take the nearest colour: 0 gives "green", 6 and 7 give "red".
    return kNames[std::clamp<int>(quality, 1, std::size(kNames)) - 1];
}

const Action& twinkling() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and all stars share one action.
    static const Action action = [] {
        std::vector<std::string> frames;
        for (int n = 1; n <= kStarFrames; ++n) frames.push_back(formatText("star%d.png", n));
        return act::forever(act::animate(std::move(frames), 1.0 / kStarFrames));
    }();
    return action;
}

}  // namespace

void initCardStar(Node& cardTemplate, int star, int starWidgets) {
    if (star < 1 || star > MonsterCard::getMaxStar()) return;
    for (int i = 1; i <= starWidgets; ++i) {
        Node& widget = cardTemplate.get(formatText("Star%d", i));
        // Old children go first, so a repeated call doesn't pile a second star on a widget. With
        // star 3 and five widgets, Star1 to Star3 are lit, Star4 and Star5 hidden. The template
        // must hold as many widgets as `starWidgets` says.
        widget.setVisible(i <= star).removeAllChildren();
        if (i <= star) addTwinklingStar(widget, widget.size().width).centerInParent();
    }
}

void setCardHp(Node& cardTemplate, int hp, int maxHp, HpState state) {
    auto& bar = cardTemplate.get<ProgressBar>("HpBar");
    // The two wounded states swap the fill for yellow or red. In other states the bar keeps the
    // fill it has, so a template drawn as wounded doesn't turn back by itself.
    if (state == HpState::QINGSHANG) bar.setFill("Json/EditCard/ui/map_guanka_yellowblood.png");
    if (state == HpState::ZHONGSHANG) bar.setFill("Json/EditCard/ui/map_guanka_redblood.png");
    bar.setPercent(barPercent(hp, maxHp));

    // Some templates have no "HpFont", hence find() and the null check; "HpBar" is taken for
    // granted.
    if (auto* text = cardTemplate.find<Label>("HpFont")) {
        text->setFont(TTF_FILE::BODY).setText(hpText(hp, maxHp)).setY(text->position().y - kHpFontDrop);
    }
}

void initCardType(Node& cardTemplate, int grade, int career) {
    cardTemplate.image("GradePic").setTexture(CardPictures::gradeBadge(grade));
    cardTemplate.image("CareerPic").setTexture(CardPictures::careerTag(career));
}

void initCardAttrUI(Node& cardTemplate, int quality) {
    cardTemplate.image("CardBorder").setTexture(CardPictures::frame(quality));
    cardTemplate.image("RoleBg").setTexture(CardPictures::background(quality));
}

Sprite& addTwinklingStar(Node& parent, float width) {
    // The sheet has to be loaded before a frame is looked up by its name, here and in the
    // animation.
    loadSpriteSheet(GAME_STAR_DATA_FILENAME);
    Sprite& star = parent.add<Sprite>().setFrame("star1.png");
    star.setSize({width, width}).runAction(twinkling());
    return star;
}

std::string hpText(int hp, int maxHp) {
    return formatText("%d/%d", hp, maxHp);
}

namespace CardPictures {

std::string frame(int quality) {
    return formatText("Json/cardTemplate/typeBorder/map_cardframe_%s.png", colorName(quality));
}

std::string background(int quality) {
    return formatText("Json/cardTemplate/typeBorder/map_%sbg.png", colorName(quality));
}

std::string slimFrame(int quality) {
    return formatText("Json/cardTemplate/typeBorder/map_cardframe_%s2.png", colorName(quality));
}

std::string slimBackground(int quality) {
    // Only this quality has a background outside the colour scheme; colorName() would clamp it to
    // "red".
    if (quality == kGodBackgroundQuality) return "Json/cardTemplate/typeBorder/god.png";
    return formatText("Json/cardTemplate/typeBorder/map_%sbg2.png", colorName(quality));
}

std::string backdrop(int quality) {
    // The number goes into the path unclamped, so a picture must exist for each quality passed in.
    return formatText("photo/newAssets/quality/%d.png", quality);
}

std::string gradeBadge(int grade) {
    return formatText("Json/EditCard/cardUI/grade/grade_%d.png", grade);
}

std::string careerBadge(int career) {
    return formatText("Json/EditCard/cardUI/career/carrer_%d.png", career);
}

std::string careerTag(int career) {
    return formatText("Json/EditCard/cardUI/career/carrer_h%d.png", career);
}

std::string stuntIcon(int stuntId) {
    return formatText("photo/abilityIcon/ability_%d.png", stuntId);
}

}  // namespace CardPictures
}  // namespace game
