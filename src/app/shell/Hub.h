#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/shell/BaseLayer.h"
#include "app/shell/GameScene.h"

namespace game {

/// The scene that shows one content layer at a time. A request for the layer last asked for is ignored.
class Hub : public GameScene {
public:
    virtual void showMainLayer() { showLayer("MainLayer"); }
    void showTeamLayer() { showLayer("TeamLayer"); }
    void showCureLayer() { showLayer("CureLayer"); }
    void showStrenLayer() { showLayer("StrenLayer"); }
    void showTaskLayer() { showLayer("TaskLayer"); }
    void showMallLayer() { showLayer("MallLayer"); }
    void showCardScoreLayer() { showLayer("CardScoreLayer"); }
    void showNorBattleLayer(std::optional<int> chapterId = {}, std::optional<int> sectionId = {});
    void showEliteBattleLayer(std::optional<int> chapterId = {}, std::optional<int> sectionId = {});
    void showPvpLayer() { showLayer("PvpLayer"); }
    void showSignInLayer() { showLayer("SignInLayer"); }
    void showExecutionLayer() { showLayer("ExecutionLayer"); }
    void showMonthCardLayer() { showLayer("MonthCardLayer"); }
    void showSevenDayGiftLayer() { showLayer("SevenDayActivityLayer"); }
    void showFundLayer() { showLayer("FundLayer"); }
    /// Shows the registered content layer of that name.
    void showLayer(std::string_view name);

    /// The layer on stage when it is a `T`, else null. It changes only when a swap completes.
    template <class T = BaseLayer>
    T* outLayer() const {
        return dynamic_cast<T*>(outLayer_);
    }
    const std::string& curlayerName() const { return curlayerName_; }
    /// Whether the old layer is still leaving.
    bool isSwapping() const { return pendingLayer_ != nullptr; }

protected:
    /// The new layer has been added.
    virtual void onLayerSwapped() {}

private:
    template <class... Args>
    void request(std::string_view name, Args... args);
    /// Not a mere question: notes `name` as the layer last asked for, and is true when it already was.
    bool isLayerExist(std::string_view name);
    void addLayer(std::unique_ptr<BaseLayer> layer);
    void completeSwap();

    BaseLayer* outLayer_ = nullptr;
    std::unique_ptr<BaseLayer> pendingLayer_;
    std::string curlayerName_;
};

/// The running scene when that is the hub, else null.
Hub* runningHub();

}  // namespace game
