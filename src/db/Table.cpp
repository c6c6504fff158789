/*
 * Loads a table from its CSV file on first use, indexes the rows by key and keeps a registry of
 * the tables in existence. Lookups pass through `ensureLoaded`, which does nothing more once a
 * load has succeeded, until `unload` resets it.
 */
#include "db/Table.h"

#include <fmt/format.h>

#include <mutex>

#include "db/TableReader.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace db {
namespace {

// Shared by all tables and not recursive: building a row must not query a table that is still
// unloaded.
std::mutex loading;

std::vector<const TableBase*>& registry() {
    // Completed inside the first table's constructor, so it is destroyed after that table, whose
    // destructor still erases from it.
    static std::vector<const TableBase*> tables;
    return tables;
}

}  // namespace

TableBase::TableBase(const char* name) : name_(name) {
    registry().push_back(this);
}

TableBase::~TableBase() {
    std::erase(registry(), this);
}

int TableBase::count() const {
    ensureLoaded();
    return static_cast<int>(positions_.size());
}

int TableBase::position(int key) const {
    ensureLoaded();
    const auto found = positions_.find(key);
    return found == positions_.end() ? kAbsent : found->second;
}

void TableBase::reportAbsent(int key) const {
    engine::reportMissing("row", fmt::format("{} {}", name_, key));
}

void TableBase::ensureLoaded() const {
    if (loaded_) {
        return;
    }
    const std::scoped_lock lock(loading);
    if (loaded_) {
        return;
    }
    const std::string file = fmt::format("db/{}.csv", name_);
    if (const auto csv = engine::files().read(file)) {
        TableReader reader(file, *csv);
        read(reader);
    }
    // Set last, so that other threads see the flag only with the rows in place, and a `read` that
    // throws leaves the table unloaded.
    loaded_ = true;
}

void TableBase::read(TableReader& reader) const {
    // A row built from the header proves the columns, also of a table without rows.
    appendRow(reader);
    // Also drops the rows that an earlier `read` left behind when it threw.
    clearRows();
    reader.rejectUnreadColumns();

    std::unordered_map<int, int> positions(reader.size());
    for (int place = 0; reader.next(); ++place) {
        appendRow(reader);
        positions.emplace(reader.key(), place);
    }
    positions_ = std::move(positions);
}

void TableBase::unload() const {
    const std::scoped_lock lock(loading);
    loaded_ = false;
    positions_.clear();
    clearRows();
}

const std::vector<const TableBase*>& allTables() {
    return registry();
}

void unloadAll() {
    for (const TableBase* table : registry()) {
        table->unload();
    }
}

}  // namespace db
