#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class Audio;
class Director;

/// The device that the engine runs on: its screen, its input and its sound.
class Host {
public:
    static constexpr float kDesignWidth = 640;
    /// The heights of the shortest and the tallest screen, in design points.
    static constexpr float kShortestHeight = 960;
    static constexpr float kTallestHeight = 1386;

    virtual ~Host() = default;

    /// In design points. It never changes.
    virtual Size screenSize() const = 0;
    /// How many of the display's pixels make a point now; a resized window changes it.
    virtual float pixelScale() const = 0;
    virtual std::unique_ptr<Audio> openAudio() = 0;

    /// Passes on what the player has done since the last call.
    virtual void deliverInput(Director& director) = 0;
    /// Shows the frame, if it differs from the last and can be seen.
    virtual void present(Director& director) = 0;
    /// The frame loop's time, in seconds on a clock that never goes back. The frame loop keeps time by it alone, so
    /// that a host on a virtual clock runs the real loop.
    virtual double frameTime() const = 0;
    /// Sleeps until `time` on that clock; with `untilInput`, only until there is input if that comes first.
    virtual void waitUntil(double time, bool untilInput) = 0;
    /// Whether input waits to be delivered.
    virtual bool hasInputWaiting() const = 0;
};

}  // namespace engine
