/*
 * Gives names to the paths of fonts, sounds and effect sheets, and to one text colour, so that a
 * file can be moved by changing its line here. The paths are relative, and the constants are views
 * of string literals, which live as long as the program, so they can be kept without copying.
 * Nothing here loads or checks a file: a wrong path shows up first where it is used.
 */
#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace game {

namespace TTF_FILE {
inline constexpr std::string_view HEADING = "Font/heading.ttf";
inline constexpr std::string_view BODY = "Font/body.ttf";
}  // namespace TTF_FILE

/// The outline of card names and figures.
namespace TTF_COLOR {
inline constexpr engine::Color BROWN{138, 65, 44, 255};
}

namespace SOUNDS_FX {
inline constexpr std::string_view ADDBUFF = "music/addbuff.mp3";
// The file name differs from the constant here, as it does for ATTACKFAIL, EXPLOREACT and
// FORGEBGMUSIC, so look for uses by the constant and not by the file.
inline constexpr std::string_view ATTACK = "music/norattack.mp3";
inline constexpr std::string_view ATTACKFAIL = "music/fail.mp3";
inline constexpr std::string_view ATTACKSUSSCE = "music/sussce.mp3";
inline constexpr std::string_view BACKGROUP = "music/backgroup.mp3";
inline constexpr std::string_view BEGINFIGHT = "music/beginfight.mp3";
inline constexpr std::string_view BOSSATTACK = "music/bossattack.mp3";
inline constexpr std::string_view BOSSCATCH = "music/bosscatch.mp3";
inline constexpr std::string_view BOSSWARN = "music/bosswarn.mp3";
inline constexpr std::string_view CLOSEBTN = "music/closebtn.mp3";
inline constexpr std::string_view DECBUFF = "music/decbuff.mp3";
inline constexpr std::string_view EXPLOREACT = "music/exploreaction.mp3";
inline constexpr std::string_view EXPLOREAWARD = "music/exploreaward.mp3";
inline constexpr std::string_view EXPLOREBGM = "music/explorebgm.mp3";
inline constexpr std::string_view EXPLORESPEED = "music/explorespeed.mp3";
inline constexpr std::string_view FORGEADD = "music/forgeadd.mp3";
inline constexpr std::string_view FORGEBGMUSIC = "music/forgebgm.mp3";
inline constexpr std::string_view FORGESTART = "music/forgestart.mp3";
inline constexpr std::string_view HOME = "music/home.mp3";
inline constexpr std::string_view LOTTERY = "music/lottery.mp3";
// Lies in the sounds subfolder, unlike the other entries of this namespace.
inline constexpr std::string_view MALL = "music/sounds/shopwelcome.mp3";
inline constexpr std::string_view NEW = "music/new.mp3";
inline constexpr std::string_view NORCATCH = "music/norcatch.mp3";
// TabGroup plays this on a tap unless it has been silenced.
inline constexpr std::string_view NORMALBTN = "music/normalbtn.mp3";
inline constexpr std::string_view PVPBGM = "music/pvpbgm.mp3";
inline constexpr std::string_view RETURNBTN = "music/returnbtn.mp3";
inline constexpr std::string_view SHOPBUYSUCC = "music/shopbuysucc.mp3";
inline constexpr std::string_view STREN = "music/stren.mp3";
inline constexpr std::string_view STUNT = "music/stunt.mp3";
inline constexpr std::string_view TEAM = "music/team.mp3";
inline constexpr std::string_view TRAINSTART = "music/trainstart.mp3";
}  // namespace SOUNDS_FX

namespace EFFECTSOUNDS_FX {
inline constexpr std::string_view EVOLVE_FINAL = "music/sounds/evolve_final.mp3";
inline constexpr std::string_view EVOLVE_STAR = "music/sounds/evolve_star.mp3";
inline constexpr std::string_view EVOLVE_UP = "music/sounds/evolve_up.mp3";
inline constexpr std::string_view FIGHT = "music/sounds/fight.mp3";
inline constexpr std::string_view RICH = "music/sounds/rich.mp3";
inline constexpr std::string_view HARDHIT = "music/sounds/hardhit.mp3";
inline constexpr std::string_view HIT = "music/sounds/hit.mp3";
}  // namespace EFFECTSOUNDS_FX

// Effect sheets: the index and its picture.
inline constexpr std::string_view GAME_MONEY_DATA_FILENAME = "effect/money/effect_coin.sheet.json";
// A sheet's index and picture share folder and base name: effect_coin.sheet.json goes with
// effect_coin.png. Rename or move the two together.
inline constexpr std::string_view GAME_MONEY_IMAGE_FILENAME = "effect/money/effect_coin.png";
// Shuijing loads this index and asks for frames such as effect_shining0001.png, so the frame names
// in it must fit that four-digit pattern.
inline constexpr std::string_view GAME_SHUIJING_DATA_FILENAME = "effect/money/effect_shining.sheet.json";
inline constexpr std::string_view GAME_SHUIJING_IMAGE_FILENAME = "effect/money/effect_shining.png";
inline constexpr std::string_view GAME_DIA_DATA_FILENAME = "effect/money/effect_gem1.sheet.json";
inline constexpr std::string_view GAME_DIA_IMAGE_FILENAME = "effect/money/effect_gem1.png";
// Spark's frames carry the sheet's base name and a three-digit number, from
// effect_coin_without_coin_000.png to effect_coin_without_coin_067.png.
inline constexpr std::string_view GAME_SPARK_DATA_FILENAME = "effect/money/effect_coin_without_coin.sheet.json";
inline constexpr std::string_view GAME_SPARK_IMAGE_FILENAME = "effect/money/effect_coin_without_coin.png";
// The star frames have no leading zeros: star1.png to star14.png.
inline constexpr std::string_view GAME_STAR_DATA_FILENAME = "effect/star/star.sheet.json";
inline constexpr std::string_view GAME_STAR_IMAGE_FILENAME = "effect/star/star.png";

}  // namespace game
