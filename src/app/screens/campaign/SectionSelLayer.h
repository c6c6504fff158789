#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/data/campaign/LevelManager.h"
#include "app/screens/campaign/AtkPreLoadingLayer.h"
#include "app/screens/campaign/DropPreview.h"
#include "app/screens/campaign/SectionPlace.h"
#include "app/shell/BaseLayer.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Action.h"

namespace engine {
class Layout;
}

namespace game {

class MessageBoxLayer;

/// The campaign's section list: one chapter at a time, in normal or elite mode, and the way into a section.
class SectionSelLayer : public BaseLayer {
public:
    /// The chapter and the place, from 1, hold for the first showing only.
    SectionSelLayer(SectionType mode, std::optional<int> chapterId, std::optional<int> place);

    void onLeaveAction(const engine::Action& swap) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addButtons();
    void addFightEffect();

    void initModePanel();
    void initNorPanel();
    void initElitePanel();
    void dressPanel(std::string_view background, std::string_view arrow);
    void initTeamSelBtn();
    void showModeBoxes();
    void onModeTapped(SectionType mode);

    void onPreChapter();
    void onNextChapter();
    /// Moves the content out and, once `change` has run, in again with the chapter then held.
    void turnPage(engine::Callback change = {});
    void moveIn();
    void updateChapterSelLayer();
    void sectionSelectedByIndex(int place);

    void onClickFightBtn();
    void startFight(int team);
    bool whetherAllowFight();
    void onStartSection();
    void onStartSectionRes(const TollgateAnswer& answer);

    void guideCallFunc();
    void guideSelSection(int place);
    /// After a march of the tutorial to the first chapter's section of that place.
    void fightOutJudge(int place, int cureStep);

    LevelManager& levels_;
    engine::Layout& layout_;
    MessageBoxLayer& msgBox_;
    DropPreview drops_;
    std::vector<SectionPlace> places_;

    SectionType mode_;
    /// Both are forgotten off stage and while the mode changes.
    std::optional<int> chapterId_;
    std::optional<int> sectionId_;
    std::optional<int> defaultPlace_;
    int team_ = 1;

    /// What the server was last asked to enter; the selection may have moved on when it answers.
    std::optional<Sortie> requested_;
    bool isLoading_ = false;
    bool isGuidedStart_ = false;
    engine::Subscription backKey_;
};

std::unique_ptr<SectionSelLayer> createNormalBattle(std::optional<int> chapterId, std::optional<int> place);
std::unique_ptr<SectionSelLayer> createEliteBattle(std::optional<int> chapterId, std::optional<int> place);

}  // namespace game
