// What the growth tables say beyond their single rows.

#include "db/GrowthTables.h"

namespace db {

std::vector<int> evolveUpgradeLevels() {
    std::vector<int> levels;
    for (const CardEvolveLevelDef& row : cardEvolveLevelDef) {
        if (!row.evolveDesc.empty()) levels.push_back(row.lvl);
    }
    return levels;
}

}  // namespace db
