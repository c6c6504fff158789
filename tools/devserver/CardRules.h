#pragma once

#include <cstdint>

#include "proto/common.pb.h"

namespace devserver {

/// A healthy card of a kind and level, with nothing else grown.
cs::CardRecord makeCard(int cardId, int level, int64_t wid);

/// Computes the attributes and arm slots from the kind, level, strengthening, breakthroughs, arms and stunts; call it
/// after changing any of these. A wound stays as deep as it was, but neither kills nor revives.
void updateAttributes(cs::CardRecord& card);

/// Raises the level as far as the experience and the kind's limit allow.
void addCardExp(cs::CardRecord& card, int exp);

/// The character, of whom a team holds one card.
int groupOf(const cs::CardRecord& card);

/// The card as a team lists her.
cs::TeamCard teamEntry(const cs::CardRecord& card);

}  // namespace devserver
