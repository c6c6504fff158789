#pragma once

// What nearly every screen's source needs. Headers include only what they use.

#include "app/data/login/MainPlayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Config.h"
#include "config/Message.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
