#pragma once

#include <string_view>

#include "engine/scene/Armature.h"

namespace game {

using namespace engine;

/// Loads an armature file together with its pictures, so that its first showing does not stall the replay.
void loadAnimation(Node& view, std::string_view path);

/// Plays the movement of a loaded armature's own name in the middle of a battle view, and leaves it there.
Armature& playSceneAnimation(Node& view, std::string_view name, float scale = 2);

void addRain(Node& view);
/// Adds the weather that belongs to a background, if it has any.
void addWeather(Node& view, int backgroundId);

}  // namespace game
