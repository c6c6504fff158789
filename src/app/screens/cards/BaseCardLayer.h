#pragma once

#include <string>

#include "app/data/cards/CardKinds.h"
#include "engine/scene/Node.h"

/// What every drawing of a card shares. A card template is any part of a layout that holds "Star1" to "Star5",
/// "HpBar", "GradePic", "CareerPic", "CardBorder", "RoleBg" and perhaps "HpFont".
namespace game {

/// The arm slots that a card shows, open or locked.
inline constexpr int kCardArmSlots = 4;

/// Shows that many twinkling stars and hides the other star widgets. A count outside 1 to 5 changes nothing.
void initCardStar(engine::Node& cardTemplate, int star, int starWidgets);
/// Each call moves "HpFont" down a little, so call it once on a fresh template.
void setCardHp(engine::Node& cardTemplate, int hp, int maxHp, HpState state);
void initCardType(engine::Node& cardTemplate, int grade, int career);
/// The frame and the background.
void initCardAttrUI(engine::Node& cardTemplate, int quality);

/// A star of that width which twinkles for ever.
engine::Sprite& addTwinklingStar(engine::Node& parent, float width);
/// "120/300"
std::string hpText(int hp, int maxHp);

/// Paths of the pictures that stand for a card's properties.
namespace CardPictures {

std::string frame(int quality);
std::string background(int quality);
/// The narrower frame and background of the book and the battle.
std::string slimFrame(int quality);
std::string slimBackground(int quality);
/// As large as the screen.
std::string backdrop(int quality);
std::string gradeBadge(int grade);
/// The career as a round badge, and as a flat tag.
std::string careerBadge(int career);
std::string careerTag(int career);
std::string stuntIcon(int stuntId);

}  // namespace CardPictures
}  // namespace game
