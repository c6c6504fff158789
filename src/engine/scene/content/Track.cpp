/*
 * Turns a time into a property's value by blending keyframes. valueAt finds the keys on either
 * side of the time, lets eased bend the share of time gone between them by the later key's ease,
 * and mixes their components by the result.
 */
#include "engine/scene/content/Track.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/content/Fields.h"

namespace engine {
namespace {

/// Overshoots by a tenth.
float backIn(float share) {
    // Dips to about -0.1 at a share of 0.42 and stays below zero until 1.7 / 2.7, about 0.63.
    constexpr float kPull = 1.7f;
    return share * share * ((kPull + 1) * share - kPull);
}

/// A fall, and two rebounds that each last half as long as the flight before.
float bounce(float share) {
    constexpr float kFall = 0.4f;
    const auto square = [](float x) { return x * x; };
    if (share < kFall) return square(share / kFall);
    // At a share of 0.6 the first rebound peaks: halfFlight is 0.2, so the result is 1 - 0.25 =
    // 0.75.
    const float halfFlight = share < 2 * kFall ? kFall / 2 : kFall / 4;
    const float peak = (share < 2 * kFall ? kFall : 2 * kFall) + halfFlight;
    return 1 - square(halfFlight / kFall) + square((share - peak) / kFall);
}

}  // namespace

Ease parseEase(std::string_view name) {
    constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear}, {"in", Ease::In},           {"out", Ease::Out},       {"inOut", Ease::InOut},
        {"backIn", Ease::BackIn}, {"backOut", Ease::BackOut}, {"bounce", Ease::Bounce}, {"step", Ease::Step}};
    for (const auto& [easeName, ease] : kNames) {
        if (easeName == name) return ease;
    }
    throwUnknown("easing", name);
}

float eased(Ease ease, float share) {
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return share * share;
        case Ease::Out: return share * (2 - share);
        case Ease::InOut: return share * share * (3 - 2 * share);
        case Ease::BackIn: return backIn(share);
        case Ease::BackOut: return 1 - backIn(1 - share);
        case Ease::Bounce: return bounce(share);
        case Ease::Step: return share < 1 ? 0 : 1;
    }
    return share;
}

Track::Value Track::valueAt(double time) const {
    // Finds the first key strictly later than the time. Of keys with equal times the last one
    // wins, and the division below never meets a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;

    const float way = eased(next->ease, static_cast<float>((time - previous.time) / (next->time - previous.time)));
    Value value;
    // BackIn and BackOut give ways outside 0 to 1, and lerp then runs past the keys' values.
    for (size_t i = 0; i < value.size(); ++i) value[i] = std::lerp(previous.value[i], next->value[i], way);
    return value;
}

}  // namespace engine
