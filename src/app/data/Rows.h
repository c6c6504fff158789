#pragma once

#include "db/Table.h"
#include "engine/base/Log.h"

namespace game {

/// The row of a key that the server sent. Null, with a console line, when this client's table lacks it.
template <class Row>
const Row* reportedRow(const db::Table<Row>& table, int key) {
    const Row* row = table.find(key);
    if (!row) engine::logLine("The server names {} {}, which has no row", table.name(), key);
    return row;
}

}  // namespace game
