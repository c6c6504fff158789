/*
 * Checks that a sound file exists for every path that the sources and the tables lead to. One test
 * scans the game's sources for quoted music paths, the other builds paths from the card, monster
 * and effect tables. Both end in expectSound, which reports a missing path without stopping the
 * test, so one run lists them all.
 */
#include <fmt/format.h>

#include "content/ContentTest.h"
#include "db/BattleTables.h"
#include "db/CardTables.h"

namespace {

class SoundsTest : public ContentTest {
protected:
    static void expectSound(const std::string& path) { EXPECT_TRUE(engine::files().exists(path)) << path; }

    static void expectVoices(int icon, const std::string& hitVoice) {
        expectSound(fmt::format("voices/phy/{}.mp3", icon));
        // An empty hit voice means that none is expected.
        if (!hitVoice.empty()) expectSound(fmt::format("voices/hit/{}.mp3", hitVoice));
    }
};

/// The quoted texts of a source file that are the whole path of a sound.
std::vector<std::string> soundsNamedIn(const std::string& code) {
    std::vector<std::string> paths;
    for (size_t start = 0; (start = code.find("\"music/", start)) != code.npos;) {
        // Stepping past the opening quote leaves it out of the path and keeps the next search from
        // matching the same place.
        ++start;
        std::string path = code.substr(start, code.find('"', start) - start);
        // A text with { or % is a pattern to be filled in, not the name of a file.
        if (path.ends_with(".mp3") && path.find_first_of("{%") == path.npos) paths.push_back(std::move(path));
    }
    return paths;
}

TEST_F(SoundsTest, EverySoundThatTheConfigurationOrAScreenNamesExists) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCE_DIR)) {
        for (const std::string& path : soundsNamedIn(engine::readWholeFile(entry.path()).value_or(""))) {
            expectSound(path);
            ++count;
        }
    }
    // A scan that found no path at all would otherwise pass.
    EXPECT_GT(count, 0);
}

TEST_F(SoundsTest, EveryFighterHasHerVoicesAndEveryStratagemItsSound) {
    for (const auto& card : db::cardDef) {
        expectVoices(card.icon, card.hitVoice);
        expectSound(fmt::format("voices/plot/{}.mp3", card.icon));
    }
    for (const auto& monster : db::monDef) expectVoices(monster.icon, monster.hitVoice);
    for (const auto& effect : db::effectDef) {
        if (effect.plottime > 0) expectSound(fmt::format("music/sounds/plot/{}.mp3", effect.id));
    }
}

}  // namespace
