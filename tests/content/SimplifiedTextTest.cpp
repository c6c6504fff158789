#include <gmock/gmock.h>
#include <opencc/opencc.h>
#include <utf8.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Our texts are written in Taiwan's standard characters. Converting a line from Simplified to that standard changes
// every character that only Simplified writing uses, and leaves a Traditional line as it is, except where one
// Simplified character stands for several Traditional ones and the converter cannot tell which is meant.

namespace {

namespace fs = std::filesystem;

/// Characters that are standard Traditional in their own right, although the converter replaces them with a
/// homophone when it finds them outside the phrases it knows.
constexpr std::u32string_view kTraditionalAsWell[] = {
    U"凶",  // 凶級, a rank: fierce; the converter reads it as 兇, a murderer
    U"准",  // 准神, a rank: nearly a god; the converter reads it as 準
    U"台",  // 擂台, the stage of a duel
    U"征",  // 出征, to go to war; the converter reads it as 徵, to levy
    U"背",  // 背包, the bag; the converter reads it as 揹, to carry
    U"游",  // 游龍, a swimming dragon
    U"丑",  // the second earthly branch on the clock dial
    U"升",  // 高升, to rise; the converter reads it as 昇
};

/// Names that are never shown: the system font is asked for by the name it has on the player's machine.
constexpr std::u32string_view kNames[] = {U"黑体"};

struct Finding {
    std::size_t column = 0;  // in characters, from 1
    std::u32string found;
    std::u32string meant;
};

class SimplifiedFinder {
public:
    SimplifiedFinder() : converter_("s2tw.json") {}

    std::vector<Finding> find(const std::string& line) const {
        std::vector<Finding> findings;
        const std::u32string original = utf8::utf8to32(line);
        const std::u32string converted = utf8::utf8to32(converter_.Convert(line));
        if (original == converted) return findings;
        if (original.size() != converted.size()) {
            findings.push_back({1, original, converted});
            return findings;
        }
        for (std::size_t i = 0; i < original.size(); ++i) {
            if (original[i] == converted[i] || allowed(original, i)) continue;
            findings.push_back({i + 1, original.substr(i, 1), converted.substr(i, 1)});
        }
        return findings;
    }

private:
    static bool allowed(const std::u32string& line, std::size_t at) {
        for (const auto character : kTraditionalAsWell) {
            if (character[0] == line[at]) return true;
        }
        for (const auto name : kNames) {
            for (std::size_t start = line.find(name); start != line.npos; start = line.find(name, start + 1)) {
                if (at >= start && at < start + name.size()) return true;
            }
        }
        return false;
    }

    opencc::SimpleConverter converter_;
};

std::string utf8(const std::u32string& text) {
    return utf8::utf32to8(text);
}

bool hasHan(const std::string& line) {
    // Every Han character in UTF-8 starts with a byte of 0xE3 to 0xE9 (U+3400 to U+9FFF) or 0xEF (compatibility forms).
    for (const char byte : line) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value >= 0xE3 && value <= 0xE9) || value == 0xEF) return true;
    }
    return false;
}

TEST(SimplifiedText, TheFinderTellsSimplifiedFromTraditional) {
    const SimplifiedFinder finder;
    struct Case {
        std::string line;
        std::vector<std::u32string> found;
    };
    const std::vector<Case> cases = {
        {"背包空位不足", {}},
        {"每日出征，戰鬥獲勝10場", {}},
        {"吃飽了才有力氣！", {}},
        {"kFont = \"黑体\";", {}},
        {"體力不足", {}},
        {"体力不足", {U"体"}},
        {"这个关卡没有敌人", {U"这", U"个", U"关", U"没", U"敌"}},
        {"背后", {U"后"}},
        {"黑 体力", {U"体"}},
    };
    for (const auto& [line, expected] : cases) {
        std::vector<std::u32string> found;
        for (const auto& finding : finder.find(line)) found.push_back(finding.found);
        EXPECT_EQ(found, expected) << line;
    }
}

// The tables, layouts, art and styles, the texts in the code, and the tips of the local server that the game shows.
TEST(SimplifiedText, OurTextsHaveNoSimplifiedCharacter) {
    const fs::path source = fs::path(GAME_SOURCE_DIR).parent_path();
    const SimplifiedFinder finder;
    int lines = 0;
    for (const char* root : {"content", "src", "tools/devserver"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source / root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            const std::string content = text.str();
            if (content.find('\0') != content.npos || !utf8::is_valid(content.begin(), content.end())) continue;
            std::istringstream rows(content);
            int number = 0;
            for (std::string line; std::getline(rows, line);) {
                ++number;
                if (!hasHan(line)) continue;
                ++lines;
                for (const auto& [column, found, meant] : finder.find(line)) {
                    ADD_FAILURE() << fs::relative(entry.path(), source).string() << ":" << number << ":" << column
                                  << ": " << utf8(found) << " is Simplified; Traditional has " << utf8(meant);
                }
            }
        }
    }
    EXPECT_GT(lines, 1000) << "too few lines with Chinese text were found";
}

}  // namespace
