/*
 * Derives what can be told about an event, a venture team or the depth bar from its stored numbers
 * and the table rows, without changing any state.
 */
#include "app/data/explore/ExploreRules.h"

#include <algorithm>

#include "db/ExploreTables.h"
#include "engine/base/Text.h"

namespace game {

using engine::formatText;

const db::SeekEventDef* ExploreEvent::row() const {
    return db::seekEventDef.find(id);
}

SEEK_EVENT_TYPE ExploreEvent::type() const {
    return row() ? static_cast<SEEK_EVENT_TYPE>(row()->type) : SEEK_EVENT_TYPE::NONE;
}

std::string ExploreEvent::describe() const {
    switch (type()) {
        case SEEK_EVENT_TYPE::RES:
            // row() cannot be null here, since type() gives RES only for an existing row. A time
            // of 60 still shows as seconds, while 90 becomes 1.5 minutes.
            return row()->time <= 60 ? formatText("%ds", row()->time) : formatText("%sm", row()->time / 60.0);
        case SEEK_EVENT_TYPE::ROB: return formatText("Lv%d", robNum);
        case SEEK_EVENT_TYPE::BOSS: return "BOSS";
        default: return {};
    }
}

// For begin 100 and finish 160, a team is Waiting at 99, Going from 100 to 159 and Finished at
// 160.
VentureTeam::State VentureTeam::stateAt(int64_t now) const {
    if (begin == 0) return State::Free;
    if (finish <= now) return State::Finished;
    return now < begin ? State::Waiting : State::Going;
}

int VentureTeam::durationIndex() const {
    const auto minutes = std::ranges::find(kVentureMinutes, subType);
    return minutes == kVentureMinutes.end() ? 0 : static_cast<int>(minutes - kVentureMinutes.begin()) + 1;
}

int filledDepthCells(int level, int depth) {
    constexpr int kLevelDepth = 35;
    const auto* row = db::exploreDef.require(level);
    if (level >= kTopExploreLevel || !row || row->addVal <= 0) return kDepthCells;
    // Level 2 spans depths 70 to 210, so depth 150 with an addVal of 2 fills (150 - 70) / 2 = 40
    // cells.
    const int low = kLevelDepth * (level - 1) * level;
    const int high = kLevelDepth * level * (level + 1);
    return (std::clamp(depth, low, high) - low) / row->addVal;
}

const db::RiskDef* findVenture(int scheme, int durationIndex) {
    constexpr int kSchemes = 4;
    return scheme >= 1 && scheme <= kSchemes ? db::riskcltDef.find(db::ventureKey(scheme, durationIndex)) : nullptr;
}

}  // namespace game
