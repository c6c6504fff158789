/*
 * Reads a file list from its table notation and writes it back in the same form. Parsing is strict
 * about the list as a whole and about check codes, but skips folders and files that have no usable
 * name.
 */
#include "update/launcher/FileList.h"

#include <fmt/format.h>

#include <span>

#include "engine/io/Files.h"

namespace launcher {
namespace {

// The span points into the value's own members, so the value must outlive it. Anything but a table
// gives an empty span.
std::span<const Value> membersOf(const Value& value) {
    const auto* table = value.as<Value::Table>();
    return table ? std::span(table->members) : std::span<const Value>();
}

// A field of another kind looks the same as an absent one here; callers that care must check for
// nil themselves.
template <class T>
std::optional<T> field(const Value& record, std::string_view name) {
    const T* content = record[name].as<T>();
    return content ? std::optional(*content) : std::nullopt;
}

}  // namespace

std::optional<FileList> FileList::parse(std::string_view text) {
    const auto record = parseNotation(text);
    // "fileInfoList" must be a table, though it may be empty, while "dirPaths" may be missing.
    if (!record || !(*record)["fileInfoList"].as<Value::Table>()) return std::nullopt;

    FileList list{field<double>(*record, "appVersion"), (*record)["version"]};
    for (const Value& folder : membersOf((*record)["dirPaths"])) {
        if (const auto name = field<std::string>(folder, "name")) list.dirPaths.push_back(*name);
    }
    for (const Value& entry : membersOf((*record)["fileInfoList"])) {
        const auto name = field<std::string>(entry, "name");
        const auto code = field<std::string>(entry, "code");
        // A code of the wrong kind must not pass for no code, which would let the file in unchecked.
        if (!code && !entry["code"].isNil()) return std::nullopt;
        if (!name) continue;
        // The flag is the string "true", not a boolean, and a missing size counts as 0.
        list.fileInfoList.push_back({*name, code, field<double>(entry, "size").value_or(0),
                                     field<std::string>(entry, "needUnCompressDir") == "true"});
    }
    return list;
}

// Leaves out an absent code and a false flag, which parse then reads back as absent and false.
std::string FileList::toText() const {
    std::string text = "return {\n";
    if (appVersion) text += fmt::format("  appVersion = {},\n", *appVersion);
    text += fmt::format("  version = {},\n  dirPaths = {{\n", toNotation(version));
    for (const std::string& name : dirPaths) text += fmt::format("    {{name = {}}},\n", toNotation({name}));
    text += "  },\n  fileInfoList = {\n";
    for (const FileInfo& file : fileInfoList) {
        text += fmt::format("    {{name = {}{}, size = {}{}}},\n", toNotation({file.name}),
                            file.code ? ", code = " + toNotation({*file.code}) : "", file.size,
                            file.needUnCompressDir ? R"(, needUnCompressDir = "true")" : "");
    }
    return text + "  },\n}\n";
}

// Gives nothing both for an unreadable file and for text that parse rejects.
std::optional<FileList> doFile(const std::filesystem::path& path) {
    const auto text = engine::readWholeFile(path);
    return text ? FileList::parse(*text) : std::nullopt;
}

}  // namespace launcher
