/*
 * Declares a scene that owns its Recruiter and countdowns and holds references to the layout and
 * the reveal layer, which are its children. Requests start in the get methods and end in
 * onRecruited.
 */
#pragma once

#include "app/data/shop/Recruiter.h"
#include "app/shell/GameScene.h"
#include "app/shell/widgets/Countdown.h"
#include "app/shell/widgets/TabGroup.h"

namespace engine {
class Layout;
}

namespace game {

class RecruitReveals;

/// Recruiting: the five ways to draw cards, on three tabs.
class RecruitCardScene : public GameScene {
public:
    RecruitCardScene();

protected:
    void onEnter() override;
    void onEntered() override;

private:
    // The values index the button names given to tabs_, so both lists must keep one order: freeGet
    // 0, goldBuy 1, diamondBuy 2.
    enum Tab { kFreeTab, kGoldTab, kDiamondTab };

    void arrangeLayout();
    void addButtons();
    void recruitTypeSelected(int tab);

    void getFreeRecruit();
    void getGoldRecruit();
    void getVipFreeRecruit();
    void getDiamondOneRecruit() { askForDiamonds(RecruitKind::DIAMOND_ONE); }
    void getDiamondTenRecruit() { askForDiamonds(RecruitKind::DIAMOND_TEN); }
    void askForDiamonds(RecruitKind kind);
    /// Shows the reason when it is not.
    bool isAllowed(RecruitKind kind);

    void onRecruited(const RecruitDraw& draw);
    void startCountdowns();
    void updateCostGoldNum();
    void updateFreeGetBtnState();
    void updateVipFreeGetBtnState();
    int64_t getSurplusTime() const;
    int64_t getVipSurplusTime() const;

    Recruiter recruiter_;
    // Must stay declared before tabs_, whose initializer uses it, because members are built in
    // order of declaration.
    engine::Layout& layout_;
    RecruitReveals& reveals_;
    TabGroup tabs_;
    Countdown surplusTime_;
    Countdown vipSurplusTime_;
};

}  // namespace game
