#include "bake/Score.h"

#include <lame/lame.h>

#include <span>

#include "tools/bake/BakeTest.h"

namespace bake {
namespace {

using ScoreTest = BakeTest;

constexpr float kFullScale = 32767;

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
    // As long as it is without the silence that the file says was added.
    heard.resize(heard.size() - std::max(delay, 0) - std::max(padding, 0));
    return heard;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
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

TEST_F(ScoreTest, ALoopLastsExactlyItsBeatsAndPeaksAtItsVolumeHoweverMuchRingsOn) {
    const Samples played = perform(Value::parse(R"({"tempo": 120, "loop": true, "room": 0.8, "volume": 0.6, "tracks": [
        {"play": "gong", "notes": "1 1", "repeat": 4, "volume": 5}, {"play": "drum", "notes": "1"}]})"));
    EXPECT_EQ(played.size(), 2u * kSampleRate);
    EXPECT_FLOAT_EQ(peakOf(played), 0.6f);

    const Samples heard = decode(encodeMp3(played));
    EXPECT_EQ(heard.size(), played.size()) << "a gap at every round";
    EXPECT_NEAR(peakOf(heard), 0.6, 0.1);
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

TEST(BakedSound, IsAudibleAndDoesNotClipOnceDecoded) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::defaultPackageFolder() / "res")) {
        if (entry.path().extension() != ".mp3") continue;
        const float peak = peakOf(decode(engine::readWholeFile(entry.path()).value()));
        EXPECT_TRUE(peak > 0.1f && peak < 1) << entry.path() << " peaks at " << peak;
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace bake
