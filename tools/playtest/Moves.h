#pragma once

#include <initializer_list>
#include <string_view>

namespace playtest {

class Harness;

/// Taps the first of the targets that is on screen and enabled, without waiting. False when there is none.
bool tapAny(Harness& harness, std::initializer_list<std::string_view> targets);

/// Makes the touch, if one is due, that takes a section further: on its map, in a battle or on the spoils.
bool pressOn(Harness& harness);

}  // namespace playtest
