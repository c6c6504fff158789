#pragma once

#include "app/screens/forge/FuseMode.h"
#include "app/screens/forge/MakeMode.h"
#include "app/shell/GameScene.h"
#include "engine/scene/Node.h"

namespace game {

enum class ForgeMode { FORGE = 1, FUSE = 2 };

/// The forge: its two modes and the recipe list.
class ForgeScene : public GameScene {
public:
    ForgeScene();

protected:
    void onEnter() override;

private:
    void switchMode();
    void openRecipes();
    /// Shows the forge or, in its place, the recipe list.
    void setForgeUIVisible(bool visible);

    ForgeBench bench_;
    MakeMode making_;
    FuseMode dismantling_;
    ForgeMode mode_ = ForgeMode::FORGE;
    engine::Node* formulaLayer_ = nullptr;
};

}  // namespace game
