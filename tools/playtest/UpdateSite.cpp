/*
 * Keeps a folder of files and the list that describes them in step with each other. Opening copies
 * the packaged archives and list once; later changes edit the list in memory and write it out
 * again. Additions, packed files and edits of a listed archive share one path that drops the old
 * entry, writes the content and records its MD5 and size.
 */
#include "playtest/UpdateSite.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "mkupdate/Release.h"
#include "mkupdate/ZipWriter.h"
#include "playtest/Failure.h"
#include "update/launcher/CheckCode.h"
#include "update/launcher/LauncherSettings.h"
#include "update/launcher/UpdateFolder.h"
#include "update/launcher/ZipReader.h"

namespace playtest {

using namespace launcher;

namespace {

std::string packaged(const std::string& name) {
    if (auto content = engine::readWholeFile(engine::defaultPackageFolder() / name)) return std::move(*content);
    throw Failure("the package has no {}; has the target `updates` been built?", name);
}

std::string pathOfArchive(std::string_view archive) {
    return LauncherSettings().libDir() + std::string(archive);
}

std::vector<mkupdate::ZipEntry> entriesOf(const std::filesystem::path& path) {
    const ZipReader archive(path);
    std::vector<mkupdate::ZipEntry> entries;
    for (const ZipReader::Entry& entry : archive.entries()) {
        std::string& content = entries.emplace_back(mkupdate::ZipEntry{entry.name}).content;
        // The comma expression appends the piece and then yields true as the callback's result.
        archive.read(entry, [&content](std::string_view piece) { return content += piece, true; });
    }
    return entries;
}

}  // namespace

UpdateSite::UpdateSite(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void UpdateSite::open() {
    // The list doubles as the mark that opening is done. It is assigned last, so a failure on the
    // way leaves it unset and the next call starts over.
    if (list_) return;
    for (const std::string& name : {pathOfArchive(lcherZipName), pathOfArchive(kGameZipName), std::string(fListName)}) {
        write(name, packaged(name));
    }
    list_ = doFile(folder_ / fListName).value();
}

void UpdateSite::add(const std::string& name, const std::string& source) {
    list(name, packaged(source));
}

void UpdateSite::pack(const std::string& archive, const std::string& name, const std::string& source) {
    list(archive, mkupdate::zipOf({{name, packaged(source)}}), true);
}

void UpdateSite::edit(const std::string& name, const std::string& from, const std::string& to) {
    open();
    const std::string archive = pathOfArchive(mkupdate::archiveOf(name));
    auto entries = entriesOf(folder_ / archive);
    const auto entry = std::ranges::find(entries, name, &mkupdate::ZipEntry::name);
    // A missing entry and a missing text both end as npos and give the same failure. Only the
    // first occurrence of the text is replaced.
    const size_t start = entry == entries.end() ? std::string::npos : entry->content.find(from);
    if (start == std::string::npos) throw Failure("no archive holds a {} with that text", name);
    entry->content.replace(start, from.size(), to);
    // The launcher's archive is rewritten in place without touching the list, while another
    // archive gets a new entry with its new checksum and size.
    if (archive.ends_with(lcherZipName)) {
        write(archive, mkupdate::zipOf(entries));
    } else {
        list(archive, mkupdate::zipOf(entries));
    }
}

void UpdateSite::drop(const std::string& name) {
    open();
    // Only the entry goes; the file stays in the folder. A name that was not listed still leads to
    // a newly written list.
    std::erase_if(list_->fileInfoList, [&name](const FileInfo& file) { return file.name == name; });
    writeList();
}

void UpdateSite::corrupt(const std::string& name) {
    // The list is left as it is, so its checksum and size go on describing the former content.
    write(name, "damaged on the way");
}

void UpdateSite::setAppVersion(int code) {
    open();
    list_->appVersion = code;
    writeList();
}

void UpdateSite::list(const std::string& name, std::string_view content, bool unpacked) {
    // Dropping first opens the site, which the use of the list below relies on, and keeps a name
    // from being listed twice.
    drop(name);
    // A name that fails the check is still listed, but no file is written for it.
    if (isSafeName(name)) write(name, content);
    list_->fileInfoList.push_back({name, fileDataMd5(content), static_cast<double>(content.size()), unpacked});
    writeList();
}

void UpdateSite::write(const std::string& name, std::string_view content) const {
    if (!engine::writeFileAtomically(folder_ / name, content)) throw Failure("cannot publish {}", name);
}

void UpdateSite::writeList() {
    // Rebuilt from its own entries and version, so a change to either must be made in the list
    // before this call.
    list_ = mkupdate::listOf(list_->fileInfoList, static_cast<int>(list_->appVersion.value()));
    write(fListName, list_->toText());
}

}  // namespace playtest
