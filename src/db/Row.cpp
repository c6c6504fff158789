/*
 * Fetches the cells of one row from the `TableReader` while the row's members are being
 * initialised. The numbered column names are put together here, and a row without a reader gets
 * zeros and empty values instead.
 */
#include "db/Row.h"

#include "db/TableReader.h"

namespace db {
namespace {

std::string columnName(const char* column, std::size_t slot) {
    // Slot 0 leaves the name alone: ("costId", 0) gives "costId", ("costId", 2) gives "costId2".
    return slot == 0 ? std::string(column) : column + std::to_string(slot);
}

}  // namespace

Row::Row(TableReader& reader) : reader_(&reader), key_(reader.key()) {}

int Row::number(const char* column, std::size_t slot) const {
    return reader_ ? reader_->number(columnName(column, slot)) : 0;
}

std::string Row::text(const char* column, std::size_t slot) const {
    return reader_ ? reader_->text(columnName(column, slot)) : std::string();
}

std::vector<int> Row::list(const char* column) const {
    return reader_ ? reader_->list(column) : std::vector<int>();
}

RewardKind Row::rewardKind(const char* column, std::size_t slot) const {
    const auto kind = static_cast<RewardKind>(number(column, slot));
    if (kind < RewardKind::NONE || kind > RewardKind::TILI) {
        reader_->fail(columnName(column, slot), "not a reward kind");
    }
    return kind;
}

}  // namespace db
