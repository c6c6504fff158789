#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/data/Model.h"

namespace game {

enum class WorldStat { Maintenance = 0, Good = 1, Normal = 2, Busy = 3, Full = 4, Hide = 5, Forbidden = 6 };

/// One world of the directory.
struct WorldInfo {
    int WorldID = 0;
    std::string Name;
    WorldStat StatFlag = WorldStat::Maintenance;  ///< an unknown state reads as `Maintenance`
    bool NewFlag = false;
    int RegionID = 0;
    int RegionIdx = 0;
    std::string AuthIP;
    int AuthPort = 0;
    std::string IP;  ///< the zone server
    int Port = 0;
};

/// The directory's answer.
class WorldList {
public:
    WorldList() = default;
    explicit WorldList(const cs::DirRes& answer);

    /// The worlds that are not hidden, in the directory's order.
    const std::vector<WorldInfo>& rows() const { return rows_; }
    /// Hidden ones too; null for an unknown id.
    const WorldInfo* find(int worldId) const;
    /// The saved world if it is listed, else a new one at random, else world 1.
    int defaultWorldId(int savedId) const;

private:
    std::map<int, WorldInfo> worldInfo_;
    std::vector<WorldInfo> rows_;
};

}  // namespace game
