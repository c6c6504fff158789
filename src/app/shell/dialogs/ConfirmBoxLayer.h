#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

/// The yes/no box over a dimmed screen. It is visible when made; its owner hides it.
class ConfirmBoxLayer : public ColorLayer {
public:
    ConfirmBoxLayer();

    /// Replaces any question that is up. `onYes` runs on the frame after the tap. For a box that its owner keeps as a
    /// child, so that the actions die with the owner; a shared box is asked through `GameScene::showConfirmBox`.
    void showConfirmMessageBox(std::string_view text, Callback onYes, Callback onCancel = {});
    /// Runs neither action.
    void hideConfirmBoxLayer() { hide(); }
    bool isShown() const { return isVisible(); }

private:
    void loadLayout();
    void confirm();
    void cancel();

    Node* panel_ = nullptr;
    Label* question_ = nullptr;
    Callback onYes_;
    Callback onCancel_;
};

}  // namespace game
