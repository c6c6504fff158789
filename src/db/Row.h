#pragma once

#include "db/Reward.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace db {

class TableReader;

/// A numbered family of columns: element 0 of `costId` is the column "costId1".
template <std::size_t N>
using Numbers = std::array<int, N>;
template <std::size_t N>
using Texts = std::array<std::string, N>;
template <std::size_t N>
using Rewards = std::array<Reward, N>;

/// Base of every row type. A row type declares each column once, as a member initialised from
/// its cell: `int hp = number("hp");`. A default-constructed row holds zeros and empty texts.
class Row {
public:
    Row() = default;
    /// The members of the derived row take their values from the reader's current record.
    explicit Row(TableReader& reader);

    /// The key under which the table holds this row.
    int key() const { return key_; }

protected:
    /// A `slot` above 0 is appended to the column's name.
    int number(const char* column, std::size_t slot = 0) const;
    std::string text(const char* column, std::size_t slot = 0) const;
    /// The numbers of one cell, separated by spaces.
    std::vector<int> list(const char* column) const;

    template <std::size_t N>
    Numbers<N> numbers(const char* family) const {
        Numbers<N> values{};
        for (std::size_t i = 0; i < N; ++i) {
            values[i] = number(family, i + 1);
        }
        return values;
    }

    template <std::size_t N>
    Texts<N> texts(const char* family) const {
        Texts<N> values;
        for (std::size_t i = 0; i < N; ++i) {
            values[i] = text(family, i + 1);
        }
        return values;
    }

    /// Reward slots gathered from three families: kinds, ids and counts.
    template <std::size_t N>
    Rewards<N> triples(const char* kinds, const char* ids, const char* counts) const {
        Rewards<N> values;
        for (std::size_t i = 0; i < N; ++i) {
            values[i] = {rewardKind(kinds, i + 1), number(ids, i + 1), number(counts, i + 1)};
        }
        return values;
    }

private:
    template <class>
    friend class Table;

    RewardKind rewardKind(const char* column, std::size_t slot) const;

    TableReader* reader_ = nullptr;  // set only while the row is being built
    int key_ = 0;
};

/// The row of a table that has keys and no columns.
struct EmptyRow : Row {};

}  // namespace db
