#pragma once

#include "db/EconomyTables.h"
#include "devserver/Player.h"

/// What a purchase brings, whether it came as the feature's own request or through the publisher.
namespace devserver {

bool isDiamondPack(const db::ShopDef& offer);
/// A pack counts as paid for; a bundle takes its diamonds here.
void buyOffer(Player& player, const db::ShopDef& offer);

/// In NT$.
int monthCardPrice();
bool hasMonthCard(Player& player);
/// Starts a card, or lengthens the one that is running.
void buyMonthCard(Player& player);

}  // namespace devserver
