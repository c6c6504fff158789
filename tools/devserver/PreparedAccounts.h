#pragma once

#include "devserver/Player.h"

namespace devserver {

inline constexpr char kVeteranName[] = "桃園老將";
inline constexpr char kHoarderName[] = "藏卡名家";

/// Fills an empty account with what all features share. Their `prepare` hooks add the rest.
void prepareAccount(Player& player, AccountKind kind);

/// Moves the campaign frontier to a normal section whose boss is still alive.
void openSection(Player& player, int sectionId);

}  // namespace devserver
