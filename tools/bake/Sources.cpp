/*
 * Reads sources from the content folder and keeps parsed JSON, tables and drawings in maps, so
 * that later requests get the same object. Adding to a std::map moves none of its elements, so the
 * references handed out stay valid as long as the Sources does. The lock is held while a file is
 * read and parsed; a second thread that asks for it waits and then finds it. It must be recursive,
 * since globals() calls json() under it. A file that fails to parse is not stored.
 */
#include "bake/Sources.h"

#include <csv.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/io/Files.h"

namespace bake {
namespace {

using Cells = std::vector<std::vector<std::string>>;

/// Spreadsheet programs put this in front of the UTF-8 files they save.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Cells parseCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Cells rows(1);
    // The C callbacks cannot capture, so the rows reach them through the void pointer.
    const auto onCell = [](void* data, size_t size, void* to) {
        static_cast<Cells*>(to)->back().emplace_back(size ? static_cast<const char*>(data) : "", size);
    };
    const auto onRowEnd = [](int, void* to) { static_cast<Cells*>(to)->emplace_back(); };
    csv_parser parser;
    csv_init(&parser, 0);
    csv_parse(&parser, text.data(), text.size(), onCell, onRowEnd, &rows);
    // Delivers a last row that has no line break after it.
    csv_fini(&parser, onCell, onRowEnd, &rows);
    csv_free(&parser);
    // Each row end opens the next row, so one empty row is always left over: two rows of text
    // leave three here.
    rows.pop_back();
    return rows;
}

/// From 1. A quoted cell may take several lines.
size_t lineOf(const Cells& cells, size_t row) {
    size_t line = row + 1;
    for (size_t above = 0; above < row; ++above) {
        for (const std::string& cell : cells[above]) line += std::ranges::count(cell, '\n');
    }
    return line;
}

}  // namespace

std::vector<std::string> Sources::list(const std::string& subfolder) const {
    std::vector<std::string> paths;
    std::error_code absent;
    // With the error code, a missing subfolder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_ / subfolder, absent)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder_));
    }
    // Directories are walked in no fixed order.
    std::ranges::sort(paths);
    return paths;
}

std::string Sources::text(const std::string& path) const {
    auto content = engine::readWholeFile(folder_ / path);
    if (!content) throw std::invalid_argument("there is no file " + path);
    return std::move(*content);
}

const Value& Sources::json(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    if (const auto known = values_.find(path); known != values_.end()) return known->second;
    const std::string content = text(path);
    try {
        return values_.emplace(path, Value::parse(content, nullptr, true, true)).first->second;
    } catch (const Value::parse_error& error) {
        const auto line = std::ranges::count(std::string_view(content).substr(0, error.byte), '\n') + 1;
        throw SourceError(fmt::format("{}:{}: {}", path, line, error.what()));
    }
}

const Value& Sources::table(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    const std::string path = "tables/" + name + ".csv";
    if (const auto known = values_.find(path); known != values_.end()) return known->second;
    const Cells cells = parseCsv(text(path));
    Value rows = Value::array();
    // Row 0 is the header, whose cells name the fields; a table with nothing else gives an empty
    // array.
    for (size_t i = 1; i < cells.size(); ++i) {
        if (cells[i].size() != cells[0].size())
            throw SourceError(fmt::format("{}:{}: the row does not fit the header", path, lineOf(cells, i)));
        Value& row = rows.emplace_back();
        for (size_t column = 0; column < cells[0].size(); ++column) {
            const auto number = engine::parseNumber(cells[i][column]);
            row[cells[0][column]] = number ? Value(*number) : Value(cells[i][column]);
        }
        row[kKeyColumn] = Value(row[cells[0][0]]);
    }
    return values_.emplace(path, std::move(rows)).first->second;
}

const Template& Sources::drawing(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    if (const auto known = drawings_.find(name); known != drawings_.end()) return known->second;
    const std::string path = "art/" + name + ".svg";
    return drawings_.try_emplace(name, text(path), path).first->second;
}

const Scope& Sources::globals() {
    const std::scoped_lock lock(mutex_);
    if (!globals_) {
        // A copy, so the font names do not get into the stored palette.
        Value names = json("styles/palette.json").at("colors");
        names["serif"] = "Noto Serif CJK TC";
        names["sans"] = "Noto Sans CJK TC";
        globals_ = std::make_unique<Scope>(*this, std::move(names));
    }
    return *globals_;
}

}  // namespace bake
