/*
 * Gives each game scene a message box and a confirm box, and lets code anywhere reach the running
 * scene. The boxes are created once with the scene and reused for every text. The toolbar's tabs
 * are looked up by name on each call.
 */
#include "app/shell/GameScene.h"

#include <array>
#include <stdexcept>

#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "engine/scene/Director.h"

namespace game {

using namespace engine;

GameScene::GameScene(BoxOrder z)
    : msgBox_(addAt<MessageBoxLayer>(z.msgBox)), confirmBox_(addAt<ConfirmBoxLayer>(z.confirmBox)) {
    confirmBox_.hideConfirmBoxLayer();
}

void GameScene::showMessageBox(std::string_view text) {
    msgBox_.showText(text);
}

void GameScene::showConfirmBox(const Node& asker, std::string_view text, Callback onYes) {
    // One question at a time: while the box is shown, a further request is dropped together with
    // its callback. The answer is tied to the asker, which may be gone by the time the player
    // taps.
    if (!confirmBox_.isShown()) confirmBox_.showConfirmMessageBox(text, asker.ifAlive(std::move(onYes)));
}

Node* GameScene::toolBarTab(HubState tab) {
    // A content layer may have widgets of the same names.
    Node* toolBar = find(kToolBarName);
    // Gives null when the scene has no toolbar, and for CLEAR, which has no tab.
    return toolBar && tab != HubState::CLEAR ? toolBar->find(toolBarTabName(tab)) : nullptr;
}

GameScene& runningScene() {
    // The cast gives null both when no scene runs and when the running one is of another kind, and
    // both cases throw.
    auto* scene = dynamic_cast<GameScene*>(director().runningScene());
    if (!scene) throw std::logic_error("no game scene is running");
    return *scene;
}

std::string_view toolBarTabName(HubState tab) {
    // Indexed by the value of HubState, so the names must keep the order of its states.
    static constexpr std::array<std::string_view, 8> kNames = {"",
                                                               "CheckBox_Home",
                                                               "CheckBox_Team",
                                                               "CheckBox_Cure",
                                                               "CheckBox_Stren",
                                                               "CheckBox_Task",
                                                               "CheckBox_Shop",
                                                               "CheckBox_Manor"};
    return kNames[static_cast<size_t>(tab)];
}

}  // namespace game
