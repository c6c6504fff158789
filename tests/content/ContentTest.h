#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "db/Table.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

/// A check of the baked content. Whatever is reported as missing fails it, so a reference is
/// checked by requiring its row.
class ContentTest : public testing::Test {
protected:
    ContentTest();
    ~ContentTest() override;

    /// Requires the row of each id; 0 stands for none.
    template <class R, class Ids = std::initializer_list<int>>
    static void requireEach(const db::Table<R>& table, const Ids& ids) {
        for (const int id : ids) {
            if (id != 0) table.require(id);
        }
    }

    /// Expects the keys to be exactly `first` to `last`.
    static void expectKeys(const db::TableBase& table, int first, int last);
    static void expectValid(const db::Reward& reward);

private:
    engine::Files files_;
    engine::Subscription log_;
};

/// Names the row in every failure of the enclosing scope.
#define TRACE_ROW(row) SCOPED_TRACE("key " + std::to_string((row).key()))

MATCHER_P2(Between, low, high, "") {
    return arg >= low && arg <= high;
}
