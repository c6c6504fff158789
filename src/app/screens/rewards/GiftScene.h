#pragma once

#include "app/shell/GameScene.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/TabGroup.h"

namespace game {

class GiftDataManager;

/// The gift centre. A tab's layer is made when the tab is first selected, and stays for the visit.
class GiftScene : public GameScene {
public:
    explicit GiftScene(GiftTab tab);

protected:
    void onEnter() override;

private:
    void editTypeCheckBoxSelected(GiftTab tab);
    void showFirstChargeLayer();
    void showCutBossLayer();
    void showLvUpLayer();
    void showOHLayer();
    void hideAllLayer();
    template <class TabLayer>
    void showPanel(GiftTab tab);

    void onGiftUpdateRes() { updateTipsIcon(); }
    void updateTipsIcon();
    void addBackKeyPadEvent();

    GiftDataManager& gifts_;
    engine::Node& layout_;
    TabGroup tabs_;
};

}  // namespace game
