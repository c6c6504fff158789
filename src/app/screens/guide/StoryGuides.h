#pragma once

namespace game {

/// Does what a story line's guide number stands for: starts a batch of steps on the running scene, stores the episode
/// or opens the card book. When that scene lacks the widgets, the player goes home, where the repairs take over.
void storyGuideByIdx(int guide);

}  // namespace game
