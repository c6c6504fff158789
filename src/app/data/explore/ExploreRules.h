#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace db {
struct RiskDef;
struct SeekEventDef;
}  // namespace db

namespace game {

enum class SEEK_EVENT_STAT { NOTSTART, START, FAILURE, AWARD };
enum class SEEK_EVENT_TYPE { NONE = 1, RES, ROB, BOSS };

struct ExploreEvent {
    /// Its place in the server's list, by which requests name it.
    int svrIdx = 0;
    int id = 0;
    SEEK_EVENT_STAT stat = SEEK_EVENT_STAT::NOTSTART;
    int64_t endTime = 0;
    int pvpRank = 0;
    /// The section of a boss event, else 0.
    int sectId = 0;
    int64_t robNum = 0;

    /// Null for an id that the table lacks; such an event counts as NONE.
    const db::SeekEventDef* row() const;
    SEEK_EVENT_TYPE type() const;
    /// The slot's text for an event that is neither running nor finished.
    std::string describe() const;
};

struct VentureTeam {
    enum class State { Free, Going, Finished, Waiting };

    int mainType = 0;
    /// The duration in minutes.
    int subType = 0;
    int64_t begin = 0;
    int64_t finish = 0;

    State stateAt(int64_t now) const;
    /// From 1; 0 for a duration that no venture has.
    int durationIndex() const;
};

inline constexpr std::array kVentureMinutes = {60, 120, 240};
inline constexpr int kMostVentureTeams = 5;
inline constexpr int kTopExploreLevel = 6;
inline constexpr int kDepthCells = 70;
inline constexpr int kMostEventSlots = 30;
inline constexpr int kEventSlotPrice = 100;
inline constexpr int kSpeedUpScrollPrice = 20;

enum class BUY_TYPE { TSVAL = 1, TSMAX = 2 };

inline constexpr int kPointsPerUnit = 5;
constexpr int64_t priceOfUnits(BUY_TYPE kind, int64_t units) {
    return units * (kind == BUY_TYPE::TSVAL ? 5 : 100);
}
constexpr int priceOfNextTeam(int teams) {
    return 50 * (teams + 1);
}

/// How many cells of the depth bar have the level's own colour.
int filledDepthCells(int level, int depth);
/// Null when there is no such venture.
const db::RiskDef* findVenture(int scheme, int durationIndex);

}  // namespace game
