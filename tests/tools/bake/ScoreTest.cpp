#include "bake/Score.h"

#include <lame/lame.h>

#include <map>
#include <ranges>
#include <set>
#include <span>

#include "tools/bake/BakeTest.h"

namespace bake {
namespace {

using ScoreTest = BakeTest;

constexpr float kFullScale = 32767;
/// The samples that the decoder puts before the first it was given.
constexpr int kDecoderDelay = 529;

/// What a player hears of a mono MP3, from -1 to 1.
Samples decode(std::string mp3) {
    const std::unique_ptr<hip_global_flags, decltype(&hip_decode_exit)> decoder(hip_decode_init(), &hip_decode_exit);
    std::array<short, 1152> left, right;
    Samples heard;
    mp3data_struct header{};
    int delay = 0, padding = 0;
    // The first call takes all the bytes; each gives a frame at most, and the first few may give none.
    for (size_t fresh = mp3.size(), idle = 0; idle < 3; fresh = 0) {
        const int count = hip_decode1_headersB(decoder.get(), reinterpret_cast<unsigned char*>(mp3.data()), fresh,
                                               left.data(), right.data(), &header, &delay, &padding);
        idle = count > 0 ? 0 : idle + 1;
        for (int i = 0; i < count; ++i) heard.push_back(left[i] / kFullScale);
    }
    // Without the silence that the file says the encoder added, and the decoder's own delay, as a gapless player.
    const size_t lead = std::max(delay, 0) + kDecoderDelay;
    heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(std::min(lead, heard.size())));
    heard.resize(heard.size() - std::min(static_cast<size_t>(std::max(padding - kDecoderDelay, 0)), heard.size()));
    return heard;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The RMS level in dB of full scale.
double levelOf(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return 10 * std::log10(sum / static_cast<double>(samples.size()));
}

TEST_F(ScoreTest, NotesSoundAtTheirTimeAndPitch) {
    const Samples played =
        perform(Value::parse(R"({"tempo": 60, "tracks": [{"play": "flute", "step": 1, "notes": ". | 6' -"}]})"));
    ASSERT_NEAR(played.size(), 3.1 * kSampleRate, 0.1 * kSampleRate);
    EXPECT_EQ(peakOf(std::span(played).first(kSampleRate)), 0);
    int rises = 0;
    for (int i = 2 * kSampleRate; i < 3 * kSampleRate; ++i) rises += played[i - 1] < 0 && played[i] >= 0;
    EXPECT_NEAR(rises, 880, 3);
}

TEST_F(ScoreTest, ALoopLastsExactlyItsBeatsAndJoinsItsStartHoweverMuchRingsOn) {
    const std::string score = R"({"tempo": 120, "loop": true, "room": 0.8, "tracks": [
        {"play": "gong", "notes": "1 1", "repeat": 4, "volume": 5}, {"play": "drum", "notes": "1"}]})";
    const Samples played = perform(Value::parse(score));
    EXPECT_EQ(played.size(), 2u * kSampleRate);

    const Samples heard = decode(encodeMp3(played));
    ASSERT_EQ(heard.size(), played.size()) << "a gap at every round";
    EXPECT_LT(std::abs(heard.front() - heard.back()), 0.05) << "a click at every round";
}

// Music is a little quieter than the effects over it, and no effect is louder than another.
TEST_F(ScoreTest, ASoundHasTheLoudnessOfItsKindUnlessItsPeaksWouldPassItsVolume) {
    const auto played = [](const std::string& keys) {
        return perform(
            Value::parse(R"({"tempo": 240, "room": 0.3, "tracks": [{"play": "bell", "notes": "1 3 5"}])" + keys + "}"));
    };
    EXPECT_NEAR(levelOf(played("")), -20, 0.01);
    EXPECT_NEAR(levelOf(played(R"(, "loop": true)")), -21, 0.01);
    EXPECT_NEAR(levelOf(played(R"(, "loudness": -30)")), -30, 0.01);
    EXPECT_FLOAT_EQ(peakOf(played(R"(, "volume": 0.05)")), 0.05f);
    EXPECT_LT(peakOf(played(R"(, "loudness": 0)")), 0.91f);
}

TEST_F(ScoreTest, AScoreThatCannotBePlayedAsWrittenNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("tracks": [{"play": "kazoo", "notes": "1"}])", "there is no instrument kazoo"},
        {R"("tracks": [{"play": "bell", "notes": "1 8"}])", "cannot read the note 8"},
        {R"("tracks": [{"play": "bell", "notes": ". ."}])", "the score has no notes"},
        {R"("tracks": [{"play": "bell", "notes": "1", "octve": 1}])", "unknown key octve"},
        {R"("tracks": [{"play": "bell", "notes": "1"}], "tempo": 0)", "the tempo and the step must be above 0"},
        {R"("tracks": [{"play": "bell", "notes": "1"}], "volume": 1.5)", "a volume above 1 would clip"},
    };
    for (const auto& [keys, error] : cases) {
        content.write("sound/a.json", "[\n{\"path\": \"a.mp3\", " + keys + "}]");
        EXPECT_THAT(bake().errors, testing::ElementsAre("sound/a.json:2: " + error));
    }
}

/// The paths of the scores that loop.
std::set<std::string> loopsOf(const std::filesystem::path& content) {
    Sources sources(content);
    std::set<std::string> loops;
    for (const std::string& file : sources.list("sound")) {
        for (const Value& score : sources.json(file)) {
            if (score.value("loop", false)) loops.insert(score.at("path").get<std::string>());
        }
    }
    return loops;
}

/// How long the samples stay silent from the start.
double silenceAtStart(auto samples) {
    const auto sound = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 1e-3f; });
    return static_cast<double>(std::distance(samples.begin(), sound)) / kSampleRate;
}

// A loop that clicks or pauses at its join, or an effect far louder or softer than the others, is heard at once.
TEST(BakedSound, IsAudibleDoesNotClipJoinsItsLoopsAndIsLevelled) {
    const std::filesystem::path res = engine::defaultPackageFolder() / "res";
    const std::set<std::string> loops = loopsOf(CONTENT_DIR);
    ASSERT_TRUE(loops.contains("music/beginfight.mp3"));
    std::map<double, std::string> effects;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(res)) {
        if (entry.path().extension() != ".mp3") continue;
        const std::string path = entry.path().lexically_relative(res);
        const Samples heard = decode(engine::readWholeFile(entry.path()).value());
        const float peak = peakOf(heard);
        EXPECT_TRUE(peak > 0.1f && peak < 1) << path << " peaks at " << peak;
        if (!loops.contains(path)) {
            effects.emplace(levelOf(heard), path);
            continue;
        }
        EXPECT_NEAR(levelOf(heard), -21, 1) << path;
        EXPECT_LT(std::abs(heard.front() - heard.back()), 0.05) << path << " clicks at its join";
        EXPECT_LT(silenceAtStart(heard), 0.01) << path << " pauses after its join";
        EXPECT_LT(silenceAtStart(std::views::reverse(heard)), 0.01) << path << " pauses before its join";
    }
    ASSERT_GT(effects.size(), 100u);
    EXPECT_LT(effects.rbegin()->first - effects.begin()->first, 3)
        << effects.begin()->second << " is at " << effects.begin()->first << " dB, " << effects.rbegin()->second
        << " at " << effects.rbegin()->first;
}

}  // namespace
}  // namespace bake
