/*
 * Makes the jobs that ship fonts installed on the system: two are cut out of collections as single
 * faces, one is copied whole. Planning looks at the file's size alone, and the content is read
 * only when the recipe is made. For a collection, faceJob tries the faces in turn until faceAt
 * finds the wanted name.
 */
#include "bake/Job.h"
#include "engine/io/Files.h"

namespace bake {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/opentype/noto/";
constexpr std::string_view kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr size_t kFaceHeaderBytes = 12;
constexpr size_t kTableRecordBytes = 16;

// Earlier bytes weigh more: 01 02 read with length 2 gives 1 * 256 + 2 = 258.
uint32_t readBigEndian(std::string_view bytes, size_t offset, size_t length = 4) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) value = value << 8 | byte;
    return value;
}

void writeBigEndian(std::string& bytes, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<char>(value >> (24 - 8 * i));
}

/// A face of a font collection as a font file of its own, provided that its name table holds `name`; else empty.
std::string faceAt(std::string_view collection, size_t start, std::string_view name) {
    // The name is sought as big-endian UTF-16, a zero byte before each character, which holds for
    // ASCII names.
    std::string wideName;
    for (const char c : name) wideName += {'\0', c};
    std::string face(
        collection.substr(start, kFaceHeaderBytes + kTableRecordBytes * readBigEndian(collection, start + 4, 2)));
    // The end is fixed before the loop, because face grows as tables are appended behind its
    // records.
    for (size_t record = kFaceHeaderBytes, end = face.size(); record < end; record += kTableRecordBytes) {
        const std::string_view table =
            collection.substr(readBigEndian(face, record + 8), readBigEndian(face, record + 12));
        if (face.compare(record, 4, "name") == 0 && table.find(wideName) == std::string_view::npos) return {};
        // Offsets in the collection count from its own start, so each record is pointed at the
        // table's new place, which is the face's size before the append.
        writeBigEndian(face, record + 8, static_cast<uint32_t>(face.size()));
        // The padding brings each table to a multiple of four bytes. The unsigned negation wraps,
        // so a size of 10 gets 2 zeros and a size of 8 none.
        face.append(table).append(-table.size() % 4, '\0');
    }
    return face;
}

Job faceJob(const std::string& output, const std::string& collectionFile, const std::string& name) {
    const std::string path = std::string(kFontFolder) + collectionFile;
    const auto extract = [path, name] {
        const std::string collection = engine::readWholeFile(path).value();
        // The collection's header holds the number of faces at byte 8 and their offsets from byte
        // 12, four bytes each.
        for (uint32_t i = 0; i < readBigEndian(collection, 8); ++i) {
            std::string face = faceAt(collection, readBigEndian(collection, 12 + 4 * i), name);
            if (!face.empty()) return std::vector{std::move(face)};
        }
        throw std::invalid_argument("it has no face " + name);
    };
    return {path, [=] { return Recipe{{output}, name + std::to_string(std::filesystem::file_size(path)), extract}; }};
}

/// A font file shipped as it is.
Job copyJob(const std::string& output, const std::string& path) {
    const auto copy = [path] { return std::vector{engine::readWholeFile(path).value()}; };
    return {path, [=] { return Recipe{{output}, std::to_string(std::filesystem::file_size(path)), copy}; }};
}

}  // namespace

void addFontJobs(Sources&, Jobs& jobs) {
    jobs.push_back(faceJob("Font/heading.ttf", "NotoSerifCJK-Bold.ttc", "NotoSerifCJKtc-Bold"));
    jobs.push_back(faceJob("Font/body.ttf", "NotoSansCJK-Bold.ttc", "NotoSansCJKtc-Bold"));
    jobs.push_back(copyJob("Font/emoji.ttf", std::string(kEmojiFont)));
}

}  // namespace bake
