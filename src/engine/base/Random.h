#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small generator whose sequence depends on the seed alone, whatever the standard library.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<int64_t>(next() % (int64_t{high} - low + 1)));
    }

    /// A number from `low` up to `high`.
    double real(double low = 0, double high = 1) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }

    bool chance(double probability) { return real() < probability; }

    /// One element of a range that is not empty.
    template <class Range>
    decltype(auto) pick(Range&& range) {
        return *std::next(std::begin(range), between(0, static_cast<int>(std::size(range)) - 1));
    }

private:
    uint64_t state_;
};

}  // namespace engine
