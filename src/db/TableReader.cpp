/*
 * Turns the text of a CSV table into records sorted by key and hands out their cells as numbers
 * and texts. The constructor does the structural work: it parses the whole text, takes the first
 * row as the header, checks the later rows against it and sorts them. After that, `next` moves the
 * one position that the cell getters read from, and a lookup marks its column for
 * `rejectUnreadColumns`. Faults end in `failAt`, which throws.
 */
#include "db/TableReader.h"

#include <csv.h>
#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace db {
namespace {

constexpr std::size_t kHeaderRow = 1;
/// Heads the first column of a table none of whose columns repeats the key.
constexpr std::string_view kBareKeyColumn = "key";
/// Spreadsheet programs put this in front of the UTF-8 files they save.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct ParsedCsv {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> openRow;  // the cells before the fault when `complete` is false
    bool complete = false;
};

ParsedCsv parseCsv(std::string_view csv) {
    if (csv.starts_with(kByteOrderMark)) {
        csv.remove_prefix(kByteOrderMark.size());
    }
    const auto onCell = [](void* bytes, std::size_t size, void* parsed) {
        static_cast<ParsedCsv*>(parsed)->openRow.emplace_back(static_cast<const char*>(bytes), size);
    };
    const auto onRowEnd = [](int, void* context) {
        auto& parsed = *static_cast<ParsedCsv*>(context);
        // The swap moves the finished cells into the new row and leaves `openRow` empty for the
        // next one.
        parsed.rows.emplace_back().swap(parsed.openRow);
    };

    ParsedCsv parsed;
    csv_parser parser;
    // Strict mode makes libcsv stop at a misplaced quotation mark, and the second flag makes
    // `csv_fini` fail on a quoted cell still open at the end.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    // A fault stops `csv_parse` early, so it returns less than the size. `csv_fini` delivers the
    // last row when the text does not end in a line break.
    parsed.complete = csv_parse(&parser, csv.data(), csv.size(), onCell, onRowEnd, &parsed) == csv.size() &&
                      csv_fini(&parser, onCell, onRowEnd, &parsed) == 0;
    csv_free(&parser);
    return parsed;
}

/// The name of the column at `index`, or its number where the header has none.
std::string columnLabel(const std::vector<std::string>& header, std::size_t index) {
    return index < header.size() ? header[index] : std::to_string(index + 1);
}

}  // namespace

TableReader::TableReader(std::string file, std::string_view csv) : file_(std::move(file)) {
    ParsedCsv parsed = parseCsv(csv);
    // The header is taken before the fault check so that a fault can be named by its column. With
    // three full rows and two open cells, the fault is in row 4, column `header_[2]`.
    if (!parsed.rows.empty()) {
        readHeader(std::move(parsed.rows.front()));
    }
    if (!parsed.complete) {
        failAt(parsed.rows.size() + 1, columnLabel(header_, parsed.openRow.size()), "misplaced quotation mark");
    }
    if (header_.empty()) {
        failAt(kHeaderRow, columnLabel(header_, 0), "the header is missing");
    }
    for (std::size_t i = 1; i < parsed.rows.size(); ++i) {
        addRecord(kHeaderRow + i, std::move(parsed.rows[i]));
    }
    sortByKey();
}

void TableReader::readHeader(std::vector<std::string> names) {
    header_ = std::move(names);
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (!columns_.emplace(header_[i], i).second) {
            failAt(kHeaderRow, header_[i], "the column occurs twice");
        }
    }
    read_.assign(header_.size(), false);
    // No row member needs to read a first column headed "key", so it counts as read from the
    // start. Under another name it must be read like the rest.
    read_.front() = header_.front() == kBareKeyColumn;
}

void TableReader::addRecord(std::size_t row, std::vector<std::string> cells) {
    if (cells.size() != header_.size()) {
        // Of three columns, a row with two cells is blamed on `header_[2]`, the first one lacking;
        // a row with five is blamed on column 4, which has no name.
        failAt(row, columnLabel(header_, std::min(cells.size(), header_.size())),
               fmt::format("expected {} cells, found {}", header_.size(), cells.size()));
    }
    const int key = toNumber(row, header_.front(), cells.front());
    records_.push_back({row, key, std::move(cells)});
}

void TableReader::sortByKey() {
    // Stability keeps equal keys in file order, so the later row takes the blame: with key 7 in
    // rows 3 and 9, the fault is at row 9 and mentions row 3.
    std::ranges::stable_sort(records_, {}, &Record::key);
    const auto twin = std::ranges::adjacent_find(records_, {}, &Record::key);
    if (twin != records_.end()) {
        failAt(std::next(twin)->row, header_.front(), fmt::format("row {} has the key {} too", twin->row, twin->key));
    }
}

bool TableReader::next() {
    // Past the last record `current_` is null again, and cells read as 0 or empty, as they do on
    // the header.
    current_ = next_ < records_.size() ? &records_[next_++] : nullptr;
    return current_ != nullptr;
}

int TableReader::key() const {
    return current_ ? current_->key : 0;
}

int TableReader::number(const std::string& column) {
    const std::string* digits = cell(column);
    return digits ? toNumber(current_->row, column, *digits) : 0;
}

std::string TableReader::text(const std::string& column) {
    const std::string* value = cell(column);
    if (!value) {
        return {};
    }
    if (!utf8::is_valid(value->begin(), value->end())) {
        fail(column, "the text is not UTF-8");
    }
    return *value;
}

std::vector<int> TableReader::list(const std::string& column) {
    std::vector<int> values;
    // On the header the text is empty, so the loop body, which needs `current_`, does not run.
    std::istringstream words(text(column));
    for (std::string word; words >> word;) {
        values.push_back(toNumber(current_->row, column, word));
    }
    return values;
}

void TableReader::rejectUnreadColumns() const {
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (!read_[i]) {
            failAt(kHeaderRow, header_[i], "the table has no such column");
        }
    }
}

const std::string* TableReader::cell(const std::string& column) {
    const auto found = columns_.find(column);
    if (found == columns_.end()) {
        failAt(kHeaderRow, column, "the column is missing");
    }
    // Marked on the header too, which is how the trial row in `TableBase::read` accounts for its
    // columns.
    read_[found->second] = true;
    return current_ ? &current_->cells[found->second] : nullptr;
}

int TableReader::toNumber(std::size_t row, std::string_view column, std::string_view digits) const {
    int value = 0;
    const char* const last = digits.data() + digits.size();
    // The whole cell must be one number that fits an `int`: "-5" passes, while "+5", "5.0" and an
    // empty cell fail. A zero has to be written out.
    const auto [stop, error] = std::from_chars(digits.data(), last, value);
    if (error != std::errc() || stop != last) {
        failAt(row, column, fmt::format("\"{}\" is not a whole number", digits));
    }
    return value;
}

void TableReader::fail(std::string_view column, std::string_view problem) const {
    failAt(current_ ? current_->row : kHeaderRow, column, problem);
}

void TableReader::failAt(std::size_t row, std::string_view column, std::string_view problem) const {
    throw TableError(fmt::format("{}, row {}, column {}: {}", file_, row, column, problem));
}

}  // namespace db
