#pragma once

#include "app/shell/BaseLayer.h"

namespace game {

class PvpPanel;
class SearchingLayer;

/// The arena in the hub. It makes each of its panels when first asked for, and keeps it.
class PvpLayer : public BaseLayer {
public:
    // Above the panels.
    static constexpr int kPickerZ = 10;
    static constexpr int kSearchingZ = 20;
    static constexpr int kDetailZ = 30;

    PvpLayer();

    void showMainLayer();
    void showSeekEnemyLayer();
    void showRankLayer();
    void showGloryStoreLayer();
    void showSearchingLayerWithDelay(engine::Callback action);

private:
    template <class Panel>
    void switchTo(PvpPanel*& target);

    PvpPanel* mainLayer_ = nullptr;
    PvpPanel* seekEnemyLayer_ = nullptr;
    PvpPanel* rankLayer_ = nullptr;
    PvpPanel* gloryStoreLayer_ = nullptr;
    SearchingLayer* searchingLayer_ = nullptr;
};

}  // namespace game
