#pragma once

#include <string_view>

#include "engine/scene/Armature.h"

namespace game {

/// Loads an armature file together with its pictures, so that its first showing does not stall the replay.
void loadAnimation(engine::Node& view, std::string_view path);

/// Plays the movement of a loaded armature's own name in the middle of a battle view, and leaves it there.
engine::Armature& playSceneAnimation(engine::Node& view, std::string_view name, float scale = 2);

void addRain(engine::Node& view);
/// Adds the weather that belongs to a background, if it has any.
void addWeather(engine::Node& view, int backgroundId);

}  // namespace game
