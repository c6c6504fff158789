#include "bake/Score.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace bake {
namespace {

constexpr double kMiddleC = 261.63;
constexpr std::array kSemitonesOfDegree = {0, 2, 4, 5, 7, 9, 11};
constexpr int kBitRate = 64;
constexpr std::array<std::string_view, 6> kTrackKeys = {"play", "notes", "step", "octave", "volume", "repeat"};

struct Note {
    int step;
    int steps;
    int semitone;
};

/// The RMS level, in dB of full scale, that sounds are brought to: music under the effects, which are all alike so
/// that none jumps out.
constexpr double kMusicLoudness = -21;
constexpr double kEffectLoudness = -20;
/// The loudest sample unless a score says otherwise; below 1, so that the encoder's overshoot does not clip.
constexpr float kLoudestSample = 0.9f;

double rootMeanSquare(const Samples& samples) {
    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return std::max(std::sqrt(sum / static_cast<double>(samples.size())), 1e-9);
}

/// Reads numbered notation and gives the number of steps that it takes.
int readNotes(std::string_view text, std::vector<Note>& notes) {
    int step = 0;
    for (const char c : text) {
        if (c >= '1' && c <= '7') {
            notes.push_back({step++, 1, kSemitonesOfDegree[c - '1']});
        } else if (c == '.') {
            ++step;
        } else if (c == '-' && !notes.empty()) {
            ++notes.back().steps, ++step;
        } else if ((c == '\'' || c == ',') && !notes.empty()) {
            notes.back().semitone += c == ',' ? -12 : 12;
        } else if (c != ' ' && c != '|') {
            throw std::invalid_argument(std::string("cannot read the note ") + c);
        }
    }
    return step;
}

/// Mixes a track in and gives its length without what rings on.
size_t addTrack(const Value& score, const Value& track, Samples& mix) {
    for (const auto& [key, value] : track.items()) {
        if (std::ranges::count(kTrackKeys, key) == 0) throw std::invalid_argument("unknown key " + key);
    }
    std::vector<Note> notes;
    const int steps = readNotes(track.at("notes").get<std::string>(), notes);
    const double stepTime = 60 / score.value("tempo", 120.0) * track.value("step", 0.5);
    if (!std::isfinite(stepTime) || stepTime <= 0)
        throw std::invalid_argument("the tempo and the step must be above 0");
    const double shift = score.value("key", 0.0) + 12 * track.value("octave", 0.0);
    const float volume = track.value("volume", 1.0f);
    const int repeats = track.value("repeat", 1);
    const auto sampleAt = [&](int step) { return static_cast<size_t>(step * stepTime * kSampleRate); };

    std::map<std::pair<int, int>, Samples> played;
    for (const Note& note : notes) {
        Samples& sound = played[{note.semitone, note.steps}];
        if (sound.empty())
            sound =
                playNote(track.at("play"), kMiddleC * std::exp2((note.semitone + shift) / 12), note.steps * stepTime);
        for (int round = 0; round < repeats; ++round) {
            const size_t start = sampleAt(round * steps + note.step);
            mix.resize(std::max(mix.size(), start + sound.size()));
            for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += volume * sound[i];
        }
    }
    return sampleAt(repeats * steps);
}

void addRoom(Samples& mix, float wetness) {
    constexpr float kFeedback = 0.55f, kDamping = 0.35f;
    mix.resize(mix.size() + kSampleRate * 3 / 4);
    const Samples dry = mix;
    for (const size_t delay : {1523, 2111, 2753, 3571}) {
        Samples echo(dry.size());
        for (size_t i = delay; i < dry.size(); ++i) {
            echo[i] = std::lerp(echo[i - 1], dry[i - delay] + kFeedback * echo[i - delay], kDamping);
            mix[i] += wetness / 2 * echo[i];
        }
    }
}

}  // namespace

Samples perform(const Value& score) {
    const float volume = score.value("volume", kLoudestSample);
    if (volume > 1) throw std::invalid_argument("a volume above 1 would clip");
    const bool loops = score.value("loop", false);
    Samples mix;
    size_t length = 0;
    for (const Value& track : score.at("tracks")) length = std::max(length, addTrack(score, track, mix));
    if (mix.empty()) throw std::invalid_argument("the score has no notes");
    if (const float room = score.value("room", 0.0f); room > 0) addRoom(mix, room);
    if (loops) {
        // What rings past the end is heard over the start of the next round.
        for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
        mix.resize(length);
    }
    const auto [low, high] = std::ranges::minmax(mix);
    const double loudness = score.value("loudness", loops ? kMusicLoudness : kEffectLoudness);
    const float gain = std::min(static_cast<float>(std::pow(10, loudness / 20) / rootMeanSquare(mix)),
                                volume / std::max({high, -low, 1e-6f}));
    for (float& sample : mix) sample *= gain;
    return mix;
}

std::string encodeMp3(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kBitRate);
    lame_set_quality(lame.get(), 7);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder does not start");
    // The encoder's documented worst case, for the samples and for the flush.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * 7200);
    const int room = static_cast<int>(bytes.size());
    const int used = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    const int flushed = used < 0 ? -1 : lame_encode_flush(lame.get(), bytes.data() + used, room - used);
    if (flushed < 0) throw std::runtime_error("the MP3 encoder failed");
    // The first frame tells a player how much silence the encoder added, so that a loop has no gap.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + used + flushed};
}

}  // namespace bake
