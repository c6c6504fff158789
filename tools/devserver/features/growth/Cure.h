/*
 * Declares the test for whether a card occupies a cure slot.
 */
#pragma once

#include "devserver/Player.h"

namespace devserver {

bool isInCure(Player& player, int64_t wid);

}  // namespace devserver
