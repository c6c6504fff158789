#pragma once

#include <cstdint>
#include <string>

namespace launcher {

inline constexpr char fListName[] = "flist.txt";
inline constexpr char lcherZipName[] = "launcher.zip";
inline constexpr char kGameZipName[] = "game.zip";
/// Marks a download that has not been accepted yet.
inline constexpr char updateFilePostfix[] = ".upd";

/// A request fails when it takes longer or brings more.
struct RequestLimit {
    double seconds;
    int64_t bytes;
};

struct LauncherSettings {
    /// The base URL of the update files; ends in a slash.
    std::string server;
    std::string GAME_BIT = "32b";
    /// Take the launcher's and the game's files as they lie, and mount neither archive.
    bool DEBUG_UPDATE = false;
    bool needUpdate = true;

    RequestLimit launcherLimit{30, 64 << 20};
    RequestLimit listLimit{100, 4 << 20};
    RequestLimit fileLimit{100, 1 << 30};

    std::string libDir() const { return "lib/" + GAME_BIT + "/"; }
};

}  // namespace launcher
