/*
 * Synthesises single notes as mono samples, chosen by instrument name. An instrument describes its
 * sound as a function of time, and one shared loop samples that function and fades both ends.
 * Struck instruments add up decaying partials for a fixed time, sustained ones follow the
 * requested length plus a release, and the drum and whoosh mix in filtered noise. Some of these
 * functions carry state from sample to sample, so they depend on being called once per sample, in
 * order.
 */
#include "bake/Instruments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "engine/base/Random.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// Samples `wave(t)`, with ramps at both ends against clicks.
template <class Wave>
Samples render(double seconds, Wave wave) {
    Samples samples(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The level rises over the first 2 ms, 64 samples, and falls over the last 30 ms. A note
        // shorter than the two together never reaches full level.
        samples[i] = static_cast<float>(wave(t) * std::min({1.0, t / 0.002, (seconds - t) / 0.03}));
    }
    return samples;
}

// The ratio multiplies the note's frequency and the decay is an exponential rate per second: with
// a decay of 3, about 5% of the level is left after one second.
struct Partial {
    double ratio, level, decay;
};

/// Something struck or plucked: partials that each die away at their own rate.
Samples ring(double hertz, double seconds, std::vector<Partial> partials) {
    // Partials above 14400 Hz are dropped, since those past half the sample rate, 16000 Hz, would
    // fold back as false lower tones. A pluck at 3000 Hz loses its ratios 5.02 and 7.05.
    std::erase_if(partials, [&](const Partial& partial) { return hertz * partial.ratio > kSampleRate * 0.45; });
    return render(seconds, [&](double t) {
        double sum = 0;
        for (const Partial& partial : partials)
            sum += partial.level * std::exp(-partial.decay * t) * std::sin(kTurn * hertz * partial.ratio * t);
        return sum;
    });
}

/// Something blown or sung: harmonics under a soft envelope, with a vibrato that sets in late.
Samples sustain(double hertz, double seconds, double attack, double vibrato, const std::vector<double>& harmonics) {
    // Added after the held time, so a note of 0.5 s gives 0.65 s of samples.
    constexpr double kRelease = 0.15;
    return render(seconds + kRelease, [&, phase = 0.0](double t) mutable {
        // The phase is summed up sample by sample because the vibrato changes the frequency;
        // multiplying the current frequency by the time would make the phase jump. The vibrato
        // reaches its full depth after half a second.
        phase += kTurn * hertz * (1 + vibrato * std::min(t * 2, 1.0) * std::sin(kTurn * 5.2 * t)) / kSampleRate;
        double sum = 0;
        for (size_t k = 0; k < harmonics.size(); ++k)
            sum += harmonics[k] * std::sin(phase * static_cast<double>(k + 1));
        // The attack must be above 0, as the first sample divides 0 by it.
        return sum * std::min({t / attack, 1.0, (seconds + kRelease - t) / kRelease});
    });
}

/// White noise with what lies above a movable cut-off taken out.
class Noise {
public:
    double next(double cutOff) {
        // Moves the level part of the way to a new random value, and less far for a lower cut-off:
        // at 1800 Hz the share is about 0.35. The cap of 1 keeps it from overshooting the random
        // value.
        return level_ += std::min(kTurn * cutOff / kSampleRate, 1.0) * (random_.real(-1, 1) - level_);
    }

private:
    // The fixed seed gives every new Noise the same start, so a note comes out the same each time
    // it is baked.
    engine::Random random_{1};
    double level_ = 0;
};

// The held length goes unnamed because the sound lasts 1.6 s regardless; the parameter is there to
// fit the table in playNote.
Samples pluck(double hertz, double) {
    return ring(
        hertz, 1.6,
        {{1, 0.6, 3}, {2.002, 0.34, 4.2}, {3.006, 0.2, 6}, {4.013, 0.1, 9}, {5.02, 0.07, 13}, {7.05, 0.04, 22}});
}

Samples bass(double hertz, double) {
    return ring(hertz, 1.4, {{1, 0.8, 2.8}, {2, 0.35, 4}, {3, 0.12, 7}});
}

Samples bell(double hertz, double) {
    return ring(hertz, 1.2, {{1, 0.6, 4}, {2, 0.16, 6}, {2.76, 0.2, 9}, {5.4, 0.08, 16}});
}

Samples gong(double hertz, double) {
    return ring(
        hertz, 2.6,
        {{1, 0.45, 1.6}, {1.47, 0.3, 1.9}, {2.09, 0.22, 2.2}, {2.56, 0.16, 2.6}, {3.37, 0.12, 3.2}, {4.81, 0.08, 4}});
}

Samples wood(double hertz, double) {
    return ring(hertz, 0.14, {{1, 0.8, 42}, {2.6, 0.3, 70}});
}

Samples clang(double hertz, double) {
    return ring(hertz, 0.5, {{1, 0.4, 11}, {1.59, 0.3, 13}, {2.31, 0.25, 16}, {3.73, 0.2, 20}, {5.19, 0.12, 28}});
}

Samples flute(double hertz, double seconds) {
    return sustain(hertz, seconds, 0.06, 0.006, {0.55, 0.14, 0.07, 0.02});
}

Samples horn(double hertz, double seconds) {
    return sustain(hertz, seconds, 0.04, 0.004, {0.36, 0.26, 0.18, 0.11, 0.06, 0.03});
}

// With so slow an attack a short note stays quiet: held for 0.3 s, it peaks at 0.6 of the full
// envelope.
Samples pad(double hertz, double seconds) {
    return sustain(hertz, seconds, 0.6, 0.002, {0.4, 0.16, 0.06});
}

Samples drum(double hertz, double) {
    return render(0.5, [&, noise = Noise()](double t) mutable {
        // This is the integral of a falling pitch, which starts at twice the given frequency and
        // soon settles on it.
        const double phase = hertz * (t + (1 - std::exp(-30 * t)) / 30);
        return std::sin(kTurn * phase) * std::exp(-9 * t) + noise.next(1800) * std::exp(-45 * t);
    });
}

Samples whoosh(double hertz, double seconds) {
    return render(seconds, [&, noise = Noise()](double t) mutable {
        // Goes from 0 to 1 and back over the note. The cut-off follows it from the given frequency
        // up to six times that, and the loudness follows its square.
        const double swell = std::sin(std::numbers::pi * t / seconds);
        return 2 * noise.next(hertz * (1 + 5 * swell)) * swell * swell;
    });
}

}  // namespace

Samples playNote(const std::string& instrument, double hertz, double seconds) {
    // The shared signature lets one table hold them all, including those that ignore the length.
    static const std::map<std::string, Samples (*)(double, double)> kInstruments = {
        {"pluck", pluck}, {"bass", bass}, {"bell", bell}, {"gong", gong}, {"wood", wood},    {"clang", clang},
        {"flute", flute}, {"horn", horn}, {"pad", pad},   {"drum", drum}, {"whoosh", whoosh}};
    const auto entry = kInstruments.find(instrument);
    if (entry == kInstruments.end()) throw std::invalid_argument("there is no instrument " + instrument);
    return entry->second(hertz, seconds);
}

}  // namespace bake
