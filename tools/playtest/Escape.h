#pragma once

#include <string>

namespace playtest {

class Harness;

/// Whether the player stands on the hub's home or on the login scene, with nothing over either.
bool isAtHomeOrLogin(Harness& harness);

/// Gets back to the hub's home or the login scene as a player who wants out would: the back key, the close and back
/// buttons, the toolbar's home tab, and playing on through a battle, a story or the tutorial's lit step. Throws
/// `Failure` when that takes more than a few dozen moves or a few minutes.
void escape(Harness& harness);

/// Throws `Failure` when a question is up without words.
void checkQuestions(Harness& harness);

/// Answers the exit question with no, when it is up. False when it is not.
bool declineToExit(Harness& harness);

}  // namespace playtest
