#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace game {

/// The yes/no box over a dimmed screen. It is visible when made; its owner hides it.
class ConfirmBoxLayer : public engine::ColorLayer {
public:
    ConfirmBoxLayer();

    /// Replaces any question that is up. `onYes` runs on the frame after the tap. For a box that its owner keeps as a
    /// child, so that the actions die with the owner; a shared box is asked through `GameScene::showConfirmBox`.
    void showConfirmMessageBox(std::string_view text, engine::Callback onYes, engine::Callback onCancel = {});
    /// Runs neither action.
    void hideConfirmBoxLayer() { hide(); }
    bool isShown() const { return isVisible(); }

private:
    void loadLayout();
    void confirm();
    void cancel();

    engine::Node* panel_ = nullptr;
    engine::Label* question_ = nullptr;
    engine::Callback onYes_;
    engine::Callback onCancel_;
};

}  // namespace game
