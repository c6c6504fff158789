#pragma once

#include "db/Row.h"

#include <atomic>
#include <unordered_map>
#include <vector>

namespace db {

/// What every table does whatever its row type: loading "db/<name>.csv" on first use, and the index.
/// Any operation throws `TableError` while the file is malformed; a table is never half loaded.
/// An absent file is reported as missing and gives an empty table. Any thread may read a table.
class TableBase {
public:
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    const char* name() const { return name_; }

    /// The number of rows: the highest key of a table whose keys run from 1 without gaps.
    int count() const;

    bool contains(int key) const { return position(key) != kAbsent; }

    /// Forgets the rows, so that the next use reads the file again. Every row reference dies.
    void unload() const;

protected:
    static constexpr int kAbsent = -1;

    explicit TableBase(const char* name);
    virtual ~TableBase();

    /// The place of the row in key order, or `kAbsent`.
    int position(int key) const;
    void ensureLoaded() const;
    void reportAbsent(int key) const;

private:
    /// Builds a row from the reader's current record and keeps it.
    virtual void appendRow(TableReader& reader) const = 0;
    virtual void clearRows() const = 0;

    void read(TableReader& reader) const;

    const char* name_;
    mutable std::atomic<bool> loaded_ = false;
    mutable std::unordered_map<int, int> positions_;
};

/// A read-only table of design data. Rows never move or change, so readers may keep pointers to
/// them. A range-for walks the rows in key order.
template <class R>
class Table final : public TableBase {
public:
    explicit Table(const char* name) : TableBase(name) {}

    /// The row under `key`, or null. For keys that may rightly have no row.
    const R* find(int key) const {
        const int place = position(key);
        return place == kAbsent ? nullptr : rows_.data() + place;
    }

    /// As `find`, for a key that must have a row: its absence is reported as missing content.
    const R* require(int key) const {
        const R* row = find(key);
        if (!row) {
            reportAbsent(key);
        }
        return row;
    }

    const R* begin() const {
        ensureLoaded();
        return rows_.data();
    }

    const R* end() const { return begin() + rows_.size(); }

private:
    void appendRow(TableReader& reader) const override {
        rows_.push_back(R{Row(reader)});
        rows_.back().reader_ = nullptr;
    }

    void clearRows() const override { rows_.clear(); }

    mutable std::vector<R> rows_;
};

/// Every table of the game.
const std::vector<const TableBase*>& allTables();

/// Unloads every table, for a new set of search paths. Nothing may still hold or read a row.
void unloadAll();

}  // namespace db
