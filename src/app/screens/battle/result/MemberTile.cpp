/*
 * Shows one team member's gained experience and level progress, either counted up or at once. The
 * constructor fixes the final figures and fills in the unchanging parts. start() sets the marks
 * and then advances the figures every frame, while finish() jumps to the end from any state. The
 * counting keeps no progress of its own: it reads the label and the bar, and writes the next
 * values back.
 */
#include "app/screens/battle/result/MemberTile.h"

#include <fmt/format.h>

#include "app/data/Percent.h"
#include "app/data/battle/CountUp.h"
#include "app/shell/AssetPaths.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNameSize = 25;
constexpr float kNameOutline = 2;
constexpr Vec2 kMvpRise{0, 10};
constexpr double kMvpRiseTime = 1;
constexpr double kMarkerPerPercent = 1.7;
constexpr double kMarkerStart = 5;

}  // namespace

MemberTile::MemberTile(const PlayerCard& card, int gainedExp, bool isLeader, bool isMvp)
    : Layout("Json/EditCard/MemberInfo.json"),
      gainedExp_(gainedExp),
      wholePercent_(barPercent(card.getExp(), card.getMaxExp())),
      percent_(card.getMaxExp() > 0 ? std::clamp(100.0 * card.getExp() / card.getMaxExp(), 0.0, 100.0) : 0),
      isLeader_(isLeader),
      isMvp_(isMvp),
      mvpMarkEnd_(get("MVP").position() + kMvpRise) {
    image("CardIcon").setTexture(Common::getSmallIconPathById(card.getIconId()));
    image("CardBorder").setTexture(Common::getSmallIconBorderByQuality(card.getQuality()));
    label("LvFNT").setFont("num/lvNum2.fnt").setText(card.getLv());
    label("AddExpTTF").setFont("num/expNum.fnt");
    label("PercentTTF").setFont("num/expNum.fnt").setText(fmt::format("{}%", wholePercent_));

    Sprite& plate =
        image("CardName").setTexture(Common::getCardNameIconById(card.getGroupId(), Common::CardNameSize::Label));
    plate.setOpacity(0);
    plate.add<Label>(card.getName(), TTF_FILE::HEADING, kNameSize)
        .setOutline(TTF_COLOR::BROWN, kNameOutline)
        .centerInParent();
}

void MemberTile::start() {
    // Once finished, a tile cannot be made to count again.
    if (finished_) return;
    if (Node* mark = setMarks()) mark->runAction(act::moveTo(kMvpRiseTime, mvpMarkEnd_));
    counting_ = everyFrame([this](double seconds) { count(seconds); });
}

void MemberTile::finish() {
    finished_ = true;
    stopAllTimers();
    // finish() may come before start(), so the marks are set here too. A rise still under way must
    // be stopped first, or it would go on moving the mark.
    if (Node* mark = setMarks()) {
        mark->stopAllActions();
        mark->setPosition(mvpMarkEnd_);
    }
    label("AddExpTTF").setText(gainedExp_).show();
    label("PercentTTF").setText(wholePercent_).show();
    showBar(percent_);
}

void MemberTile::count(double seconds) {
    Label& gained = label("AddExpTTF");
    std::string text = countedText(gained.text(), gainedExp_, seconds);
    const ProgressBar& bar = get<ProgressBar>("ExpBar");
    const double percent = countedPercent(bar.percent(), percent_, seconds);
    // Both have come to their figures, and the tile rests.
    const bool counted = text == gained.text() && percent == bar.percent();
    // Unchanged figures alone are not enough to stop. If the targets equal the starting values,
    // the label and the bar must still be shown once.
    if (counted && gained.isVisible() && bar.isVisible()) return counting_.cancel();
    gained.setText(std::move(text)).show();
    showBar(percent);
}

void MemberTile::showBar(double percent) {
    get<ProgressBar>("ExpBar").setPercent(percent).show();
    get("ExpEff").setX(kMarkerPerPercent * percent + kMarkerStart);
}

// Only an MVP who is not the leader has a mark that rises. The leader's case is tested first, so a
// leader who is also MVP gets the 150 picture and null is returned.
Node* MemberTile::setMarks() {
    Sprite& bonus = image("ExtraAddPic");
    bonus.setVisible(isLeader_ || isMvp_);
    if (isLeader_) {
        bonus.setTexture(isMvp_ ? "Json/EditCard/missionCompletedUi/detail/150.png"
                                : "Json/EditCard/missionCompletedUi/detail/50.png");
        get("Leader").setVisible(isMvp_);
    } else if (isMvp_) {
        bonus.setTexture("Json/EditCard/missionCompletedUi/detail/100.png");
        return &get("MVP").show();
    }
    return nullptr;
}

}  // namespace game
