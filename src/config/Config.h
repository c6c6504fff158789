#pragma once

#include <array>
#include <string_view>

#include "config/Assets.h"

namespace game {

inline constexpr int GAME_CHANNEL = 501;

inline constexpr std::string_view CONFIG_SCREEN_ORIENTATION = "portrait";
inline constexpr int CONFIG_SCREEN_WIDTH = 640;
inline constexpr int CONFIG_SCREEN_HEIGHT = 960;
inline constexpr std::string_view CONFIG_SCREEN_AUTOSCALE = "FIXED_WIDTH";

inline constexpr std::string_view UPDATE_FLISTNAME = "flist.txt";
inline constexpr std::string_view CONFIG_PROTOBUF_PATH = "db/cs.pb";

/// The sides of a fight, as the fight actions number them.
inline constexpr int PLAYER_SIDE = 0;
inline constexpr int MONSTER_SIDE = 1;

/// The outside distribution channels.
inline constexpr std::array GAME_SDK_ID = {101, 102, 103, 104};

namespace GAME_CHARGE_INFO {

enum class CHARGE_TYPE { SHOP = 1, MONTHCARD = 2, RMB = 3 };

struct Entry {
    int CHANNEL;
    int CHARGE_CHANNEL;
};
inline constexpr Entry kEntries[] = {{101, 101}, {102, 102}, {103, 103}, {104, 104}, {201, 101}};

/// On iOS only a channel with an entry pays through the publisher.
constexpr bool hasEntry(int channel) {
    for (const Entry& entry : kEntries) {
        if (entry.CHANNEL == channel) return true;
    }
    return false;
}

}  // namespace GAME_CHARGE_INFO
}  // namespace game
