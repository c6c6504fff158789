#pragma once

#include <string_view>

#include "app/shell/LayerManager.h"
#include "engine/scene/Scene.h"

namespace game {

class ConfirmBoxLayer;
class MessageBoxLayer;

/// Marks the popups that hub layers put on the scene; a tab change or a layer swap removes them.
inline constexpr int64_t TOOLBAR_POPUP_TAG = 100002;
inline constexpr const char* kToolBarName = "ToolBar";

/// The base of every scene and view. It keeps the toast and the yes/no box that the screens on it share.
class GameScene : public engine::Scene {
public:
    struct BoxOrder {
        int msgBox = 200;
        int confirmBox = 200;
    };

    GameScene() : GameScene(BoxOrder{}) {}
    explicit GameScene(BoxOrder z);

    MessageBoxLayer& msgBox() { return msgBox_; }
    ConfirmBoxLayer& confirmBox() { return confirmBox_; }

    void showMessageBox(std::string_view text);
    /// Asks on behalf of `asker`: `onYes` runs only while the asker lives. The question is dropped while another is up,
    /// where the box itself, asked directly, shows the latest.
    void showConfirmBox(const engine::Node& asker, std::string_view text, engine::Callback onYes);

    /// A tab of this scene's toolbar, or null when it has none.
    engine::Node* toolBarTab(HubState tab);

    /// Adds a popup of a hub layer, such as a card picker.
    template <class Popup, class... Args>
    Popup& addPopup(int z, Args&&... args) {
        Popup& popup = addAt<Popup>(z, std::forward<Args>(args)...);
        popup.setTag(TOOLBAR_POPUP_TAG);
        return popup;
    }

private:
    MessageBoxLayer& msgBox_;
    ConfirmBoxLayer& confirmBox_;
};

GameScene& runningScene();

/// The widget name of a toolbar tab.
std::string_view toolBarTabName(HubState tab);

}  // namespace game
