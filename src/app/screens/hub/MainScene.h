#pragma once

#include "app/shell/Hub.h"
#include "app/shell/widgets/Buttons.h"

namespace game {

class MainMenuLayer;

/// The hub scene (its home screen is `MainLayer`, its toolbar `MainMenuLayer`): the toolbar, one content layer, and the
/// tutorial's hold on both.
class MainScene : public Hub {
public:
    MainScene();

    void showMainLayer() override;
    /// Null while the scene is off stage.
    MainMenuLayer* uiToolBar() const { return uiToolBar_; }
    /// Lets touches through again, unless the tutorial still holds the hub.
    void releaseGuideMask();

protected:
    void onEntered() override;
    void onExit() override;
    void onLayerSwapped() override;

private:
    void createUiToolBar();
    void addBackKeyPadEvent();
    void createGuideMask();
    void addGuideLayer();

    MainMenuLayer* uiToolBar_ = nullptr;
    engine::Weak<engine::Node> guideMask_;
    engine::Weak<engine::Node> storyLayer_;
    bool storyStarted_ = false;
    TapThrottle backKey_;
};

}  // namespace game
