#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db {

/// A malformed table. The message names the file, the row (the header is row 1) and the column.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks the records of one CSV table in key order and converts their cells. The first column is
/// the key. Every fault is thrown as a `TableError`.
class TableReader {
public:
    /// Parses `csv` and checks its shape and keys. `file` is used in messages.
    TableReader(std::string file, std::string_view csv);

    /// The number of records below the header.
    std::size_t size() const { return records_.size(); }

    /// Moves to the next record; false after the last. Before the first call the reader stands on
    /// the header, where every column that exists reads as 0 or the empty text.
    bool next();

    int key() const;
    int number(const std::string& column);
    std::string text(const std::string& column);
    std::vector<int> list(const std::string& column);

    /// Fails on a column that nothing has read so far: it is misspelt or left over.
    void rejectUnreadColumns() const;

    [[noreturn]] void fail(std::string_view column, std::string_view problem) const;

private:
    struct Record {
        std::size_t row = 0;
        int key = 0;
        std::vector<std::string> cells;
    };

    void readHeader(std::vector<std::string> names);
    void addRecord(std::size_t row, std::vector<std::string> cells);
    void sortByKey();
    const std::string* cell(const std::string& column);
    int toNumber(std::size_t row, std::string_view column, std::string_view digits) const;
    [[noreturn]] void failAt(std::size_t row, std::string_view column, std::string_view problem) const;

    std::string file_;
    std::vector<std::string> header_;
    std::unordered_map<std::string, std::size_t> columns_;
    std::vector<bool> read_;
    std::vector<Record> records_;
    std::size_t next_ = 0;
    const Record* current_ = nullptr;
};

}  // namespace db
