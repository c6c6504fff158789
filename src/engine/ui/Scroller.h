#pragma once

#include <optional>

namespace engine {

/// The physics of scrolling along one axis: an offset that follows a finger, coasts, glides and springs back.
class Scroller {
public:
    /// The offset rests between 0 and `maxOffset`. Beyond them it can be pulled by less than `slack`.
    /// A range that shrinks and grows again before the next advance gets its offset back.
    void setRange(double maxOffset, double slack);
    double offset() const { return offset_; }
    double maxOffset() const { return maxOffset_; }
    /// In points a second. Under a finger it is the finger's recent speed.
    double velocity() const { return velocity_; }
    bool isHeld() const { return held_; }
    /// Whether it goes on moving with no finger on it.
    bool isMoving() const;

    /// Stops it under a finger.
    void hold();
    /// Moves with the finger, which has come `distance` since it took hold.
    void drag(double distance);
    /// Lets it coast at the finger's speed.
    void release();
    void glideTo(double offset, double duration);
    /// Where the glide ends, or else the offset.
    double destination() const { return glide_ ? glide_->to : offset_; }
    void advance(double seconds);

private:
    struct Glide {
        double from, to, duration, elapsed;
    };

    double clamped(double offset) const;
    void measureVelocity(double seconds);
    void coast(double seconds);

    double offset_ = 0;
    double maxOffset_ = 0;
    double slack_ = 0;
    double velocity_ = 0;
    bool held_ = false;
    std::optional<double> offsetBeforeShrinking_;
    /// Where the offset would be at the hold and is now, were there no resistance at the ends.
    double pullStart_ = 0;
    double pull_ = 0;
    double lastFramePull_ = 0;
    std::optional<Glide> glide_;
};

}  // namespace engine
