/*
 * Presents one kind of card from the tables: art, badges, radar, phase texts, and tabs that steer
 * a page view. The constructor fills the shared parts and wires the buttons, while setFigures
 * takes the remaining texts. Tab taps and page turns meet in curPage_ and pageShow_, which tell
 * whether a tap changes the page or only folds it away. The pages start hidden, and page turns are
 * ignored until the first use of the tabs, the art or showAttrPage.
 */
#include "app/screens/cards/CardShowcase.h"

#include <cmath>
#include <numbers>

#include "app/data/cards/MonsterCard.h"
#include "app/screens/cards/BarrageLayer.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/CommentLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/Message.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Polygon.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

namespace game {

using namespace engine;

namespace {

constexpr float kArtScale = 1.33f;
constexpr float kPressedTabScale = 1.05f;
constexpr double kPageScrollDelay = 0.01;
/// Hidden pages turn first and show afterwards.
constexpr double kPageShowDelay = 0.3;
constexpr int kFirstFigure = 6;

constexpr double kRadarScale = 1.2;
constexpr Color kRadarFill{242, 207, 26, 204};
constexpr Color kRadarBorder = Color::black(13);
constexpr float kRadarBorderWidth = 0.05f;

// Converts an attribute value on an axis to a point around the chart's centre, with the angle
// counted counter-clockwise from the right. A value of 100 at 90 degrees gives about {0, 120}.
Vec2 radarPoint(int value, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {value * kRadarScale * std::cos(angle), value * kRadarScale * std::sin(angle)};
}

}  // namespace

// The page view is looked up inside the layout, so layout_ must stay declared before pageView_:
// members are initialised in the order of their declaration.
CardShowcase::CardShowcase(int cardId, const Style& style)
    : cardid_(cardId),
      sounds_(style.sounds),
      layout_(add<Layout>(style.layout)),
      pageView_(layout_.get<PageView>("PageView")) {
    swallowAllTouches();
    if (const auto* kind = db::cardDef.require(cardId)) showKind(*kind);
    if (const auto* detail = db::cardDetailDef.require(cardId)) {
        label("Label_2").setText(detail->career);
        creatPolygon(*detail, style.raiderAngle);
        setHit(*detail);
    }
    addTabs();
    addButtons();
    pageView_.onPageTurn([this](int page) { onPageTurned(page); }).hide();
}

void CardShowcase::onEnter() {
    // The barrage gets the same subject as the comment board, so both deal with this one card.
    addAt<BarrageLayer>(BarrageLayer::kZ, CommentSubject{CommentKind::Card, cardid_});
}

void CardShowcase::showAttrPage(int page) {
    pageView_.show();
    isPageEventEnabled_ = true;
    // The turn is put off by a moment rather than made in the same call that shows the pages.
    after(kPageScrollDelay, [this, page] { pageView_.scrollToPage(page); });
}

void CardShowcase::setFigures(const Figures& figures) {
    // Eleven figures fill "Label_6" to "Label_16"; the labels around them are set by the
    // constructor and showKind.
    int line = kFirstFigure;
    for (const std::string& figure : figures) label(formatText("Label_%d", line++)).setText(figure);
}

void CardShowcase::showKind(const db::CardDef& kind) {
    image("qualityBg").setTexture(CardPictures::backdrop(kind.quality));
    const std::string art = Common::getHugeIconPathById(kind.icon);
    get<Button>("cardImg").setPictures(art, art).setScale(kArtScale);
    image("name").setTexture(Common::getCardNameIconById(kind.groupid, Common::CardNameSize::Title));
    image("GradePic").setTexture(CardPictures::gradeBadge(kind.grade));
    image("CareerPic").setTexture(CardPictures::careerBadge(kind.career));
    initCardStar(layout_, kind.star, MonsterCard::getMaxStar());

    // The grade is used directly as an index, so the message table needs an entry for each grade
    // in the card table.
    label("Label_1").setText(MESSAGE_HEROTYPE[kind.grade]);
    label("Label_3").setText(kind.phy);
    label("Label_4").setText(kind.sp);
    label("Label_5").setText(kind.des);
    label("Label_17").setText(kind.costTili);
}

void CardShowcase::creatPolygon(const db::CardDetailDef& detail, double raiderAngle) {
    const std::array corners{radarPoint(detail.plot, 14.5), radarPoint(detail.actExpend, 90),
                             radarPoint(detail.scout, 166), radarPoint(detail.blade, 237),
                             radarPoint(detail.raider, raiderAngle)};
    auto& chart = get("polygon").add<Polygon>();
    for (size_t i = 0; i < corners.size(); ++i) {
        // The chart is a fan of five triangles that share the centre. The modulo closes it: the
        // last one joins corner 4 to corner 0.
        chart.addShape({{}, corners[i], corners[(i + 1) % corners.size()]}, kRadarFill, kRadarBorder,
                       kRadarBorderWidth);
    }
}

void CardShowcase::setHit(const db::CardDetailDef& detail) {
    // The labels count from 1, so the layout needs a "describe_" label for each text in the table.
    int phase = 1;
    for (const std::string& text : detail.round) label(formatText("describe_%d", phase++)).setText(text);
}

void CardShowcase::addTabs() {
    for (int tab = 1; tab <= pageView_.pageCount(); ++tab) {
        CheckBox& button = tabButton(tab);
        button.onChange([this, tab](bool) { onTabTapped(tab); });
        button.onPress([&button](TouchPhase phase, const Touch&) {
            // A tab grows when pressed, keeps its size while the finger moves, and returns to
            // normal on any other phase.
            if (phase != TouchPhase::Moved) button.setScale(phase == TouchPhase::Began ? kPressedTabScale : 1);
        });
    }
}

void CardShowcase::addButtons() {
    get("cardImg").onTap([this] { onArtTapped(); });
    onButton(get("commentBtn"), [this] { showComments(); });
    // Both looks of a card share one picture, so the loupe has nothing to swap.
    get("loupeBtn").onTap([this] { playSound(SOUNDS_FX::NORMALBTN); });
    get("backBtn").onTap([this] {
        playSound(SOUNDS_FX::RETURNBTN);
        // Comes last because removal may destroy this screen, and playSound still reads a member.
        removeFromParent();
    });
}

void CardShowcase::onTabTapped(int tab) {
    playSound(SOUNDS_FX::NORMALBTN);
    if (tab == curPage_) {
        // A tap on the current tab folds its page away or brings it back, and the tab's mark
        // follows.
        pageShow_ = !pageShow_;
        pageView_.setVisible(pageShow_);
        tabButton(tab).setSelected(pageShow_);
    } else {
        pageView_.scrollToPage(tab - 1);
        // The exchange marks the pages as shown and tells whether they were hidden before. The
        // delayed call reads pageShow_ when it fires, so a second tap on the tab within 0.3
        // seconds, which hides the page, is not undone.
        if (!std::exchange(pageShow_, true)) after(kPageShowDelay, [this] { pageView_.setVisible(pageShow_); });
        // Set at once, so that a quick second tap counts as a tap on the current tab even if no
        // page turn has been reported yet.
        curPage_ = tab;
    }
    isPageEventEnabled_ = true;
}

void CardShowcase::onPageTurned(int page) {
    // Nothing switches this flag off again once a tab, the art or showAttrPage has set it.
    if (!isPageEventEnabled_) return;
    // Pages count from 0 and tabs from 1, so page 2 selects "Btn_3" and clears the others.
    curPage_ = page + 1;
    curSelCheckBtn_ = &tabButton(curPage_);
    for (int tab = 1; tab <= pageView_.pageCount(); ++tab) tabButton(tab).setSelected(tab == curPage_);
}

void CardShowcase::onArtTapped() {
    // Brings the tab's mark back in line with whether the pages are shown. Before any page turn
    // has been handled, the first tab stands in for the current one.
    isPageEventEnabled_ = true;
    (curSelCheckBtn_ ? *curSelCheckBtn_ : tabButton(1)).setSelected(pageShow_);
}

void CardShowcase::showComments() {
    // The board is made on the first request and kept, since closing only hides it. Each later
    // request reuses it and asks for the comments afresh.
    if (!commentLayer_) {
        commentLayer_ = &addAt<CommentLayer>(CommentLayer::kZ, CommentSubject{CommentKind::Card, cardid_});
    }
    commentLayer_->showCommentLayer();
}

void CardShowcase::playSound(std::string_view sound) const {
    if (sounds_) app().playSound(sound);
}

CheckBox& CardShowcase::tabButton(int tab) {
    return layout_.get<CheckBox>(formatText("Btn_%d", tab));
}

}  // namespace game
