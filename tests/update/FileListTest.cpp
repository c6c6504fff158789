/*
 * Checks how update lists are read and written, the digests files are compared by, and the
 * progress figures. Lists go in as text and are compared as parsed values, so a difference in
 * notation alone does not count. Only the digest test needs real files, which it keeps in a
 * temporary folder.
 */
#include "update/launcher/FileList.h"

#include <gmock/gmock.h>

#include "support/core/TempFolder.h"
#include "update/launcher/CheckCode.h"
#include "update/launcher/Progress.h"

namespace launcher {
namespace {

using namespace std::string_literals;

Value versionOf(const std::string& notation) {
    return FileList::parse("return {fileInfoList = {}, version = " + notation + "}").value().version;
}

TEST(FileList, ReadsAHandWrittenListAndWritesItBack) {
    const auto list = FileList::parse(R"(-- by hand
        return {
            appVersion = 3; version = '1.0.2', unknown = {1, {nil}},
            dirPaths = {{name = "res"},},
            fileInfoList = {
                {name = "res/\"a\"\\\065\n", code = "", size = 5e9, needUnCompressDir = "true"},  -- an empty code is one
                {name = "b", needUnCompressDir = true},
                {size = 1},
            }})");
    // The escape \065 is decimal and gives A. The quoted "true" sets the last field while the bare
    // true leaves it false, a missing code differs from an empty one, and the entry without a name
    // is dropped.
    const FileList expected{3, {"1.0.2"}, {"res"}, {{"res/\"a\"\\A\n", "", 5e9, true}, {"b", std::nullopt, 0, false}}};
    EXPECT_EQ(list, expected);
    EXPECT_EQ(FileList::parse(expected.toText()), expected);
}

TEST(FileList, VersionsAreTheSameOnlyWhenTheirValuesAre) {
    EXPECT_EQ(versionOf("1"), versionOf("1.0"));
    EXPECT_NE(versionOf("1"), versionOf("'1'"));
    EXPECT_NE(versionOf("false"), versionOf("nil"));
    EXPECT_NE(versionOf("{1, 2}"), versionOf("{1, 3}"));
}

TEST(FileList, AnythingButSuchARecordIsNoList) {
    const std::string whole = R"(return {version = "a\066", fileInfoList = {{name = "a"}}})";
    for (size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(FileList::parse(whole.substr(0, length)));
    for (const std::string& text :
         {whole + " and more", whole.substr(7), "return 1"s, "return {}"s, "return {fileInfoList = load('x')}"s,
          "return {fileInfoList = {} version = 1}"s, "return {fileInfoList = {}, version = nan}"s,
          "return {fileInfoList = {{name = '\\256'}}}"s, "return {fileInfoList = {{name = 'a', code = 5}}}"s,
          "return {fileInfoList = " + std::string(100, '{') + std::string(101, '}')}) {
        // The last text opens 1 + 100 braces and closes 101, so it is not a lack of balance that
        // gets it refused.
        EXPECT_FALSE(FileList::parse(text)) << text;
    }
}

TEST(CheckCode, IsTheDigestOfTheHexText) {
    EXPECT_EQ(hex("abc\x00\xfe"s), "61626300FE");
    EXPECT_EQ(fileDataMd5("abc"), engine::md5("616263"));

    const engine::TempFolder folder;
    std::string large(100'000, '\xAB');
    // A last byte unlike the rest makes the digest depend on reading the file to its very end.
    large.back() = 'z';
    folder.write("large", large);
    EXPECT_EQ(fileMd5(folder.path() / "large"), engine::md5(hex(large)));
    EXPECT_TRUE(checkFileWithMd5(folder.path() / "large", std::nullopt));
    EXPECT_FALSE(checkFileWithMd5(folder.path() / "large", ""));
    EXPECT_FALSE(checkFileWithMd5(folder.path() / "absent", std::nullopt));
    EXPECT_FALSE(checkFileWithMd5(folder.path(), std::nullopt));
}

TEST(Progress, SurvivesWrongSizes) {
    // The first bar is (3e9 + 1e9) / 8e9, or 50. The label rounds down, 99.9 to 99%, and 15 out of
    // 10 is held at 100.
    const std::tuple<Progress, double, const char*> cases[] = {
        {{8e9, 3e9, 1e9}, 50, "50%"}, {{1000, 999, 0}, 99.9, "99%"}, {{0, 0, 0}, 100, "100%"},
        {{10, 10, 5}, 100, "100%"},   {{-10, 0, 5}, 0, "100%"},
    };
    for (const auto& [progress, bar, label] : cases) {
        EXPECT_DOUBLE_EQ(progress.barPercent(), bar);
        EXPECT_EQ(progress.label(), label);
    }
}

}  // namespace
}  // namespace launcher
