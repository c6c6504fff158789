#include "app/screens/Screens.h"

#include "app/screens/hub/MainLayer.h"
#include "app/screens/hub/MainScene.h"

namespace game {

ScreenRegistry makeScreenRegistry() {
    ScreenRegistry screens;
    screens.add<MainScene>("MainScene");
    screens.add<MainLayer>("MainLayer");
    return screens;
}

}  // namespace game
