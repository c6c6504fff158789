/*
 * Keeps one offset in one of three modes: held by a finger, gliding to a target, or coasting on
 * its velocity. Calls from outside choose the mode, and advance moves time on once a frame. Under
 * a finger, drag sets the offset while advance measures the speed that release hands to coasting.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Rates of exponential decay, per second.
constexpr double kFriction = 2.6;
constexpr double kBrakeBeyondEnd = 28;
constexpr double kSpring = 12;
constexpr double kVelocityMemory = 25;

constexpr double kMinVelocity = 20;
constexpr double kMaxVelocity = 6000;
constexpr double kRestingDistance = 0.5;

}  // namespace

void Scroller::setRange(double maxOffset, double slack) {
    // The first shrinking is the one remembered. At offset 500, a range going from 600 to 0 and
    // back to 600 within a frame ends at 500 again.
    if (maxOffset < maxOffset_ && !offsetBeforeShrinking_) offsetBeforeShrinking_ = offset_;
    maxOffset_ = maxOffset;
    slack_ = slack;
    if (glide_) glide_->to = clamped(glide_->to);
    if (offsetBeforeShrinking_) offset_ = std::min(*offsetBeforeShrinking_, maxOffset_);
}

bool Scroller::isMoving() const {
    // An offset past an end counts as moving, so that it springs back even without velocity.
    return !held_ && (glide_ || velocity_ != 0 || offset_ != clamped(offset_));
}

void Scroller::hold() {
    held_ = true;
    glide_.reset();
    velocity_ = 0;
    // The inverse of the resistance in drag, so that catching a bounce does not make it jump.
    const double beyond = offset_ - clamped(offset_);
    const double room = slack_ - std::abs(beyond);
    // With a slack of 200, an offset 100 past the end stands for a pull of 200, which drag turns
    // into 100 again.
    pullStart_ = pull_ = lastFramePull_ = clamped(offset_) + (room > 0 ? beyond * slack_ / room : 0);
}

void Scroller::drag(double distance) {
    if (!held_) return;
    pull_ = pullStart_ + distance;
    const double beyond = pull_ - clamped(pull_);
    // The offset nears the slack but does not reach it, however far the pull goes.
    offset_ = clamped(pull_) + (slack_ > 0 ? beyond * slack_ / (slack_ + std::abs(beyond)) : 0);
}

void Scroller::release() {
    held_ = false;
    // Past an end the spring alone takes over.
    if (offset_ != clamped(offset_) || std::abs(velocity_) < kMinVelocity) velocity_ = 0;
}

void Scroller::glideTo(double offset, double duration) {
    held_ = false;
    velocity_ = 0;
    glide_.reset();
    // A deliberate scroll must not be undone by a later setRange.
    offsetBeforeShrinking_.reset();
    if (duration > 0) {
        glide_ = Glide{offset_, clamped(offset), duration, 0};
    } else {
        offset_ = clamped(offset);
    }
}

void Scroller::advance(double seconds) {
    offsetBeforeShrinking_.reset();
    if (seconds <= 0) return;
    if (held_) {
        measureVelocity(seconds);
    } else if (glide_) {
        glide_->elapsed += seconds;
        const double left = std::max(1 - glide_->elapsed / glide_->duration, 0.0);
        // The cube makes it slow down towards the target: halfway through the time, 7/8 of the way
        // is done.
        offset_ = std::lerp(glide_->to, glide_->from, left * left * left);
        if (left == 0) glide_.reset();
    } else {
        coast(seconds);
    }
}

double Scroller::clamped(double offset) const {
    return std::clamp(offset, 0.0, maxOffset_);
}

void Scroller::measureVelocity(double seconds) {
    // The pull is measured, not the offset, so resistance at the ends does not lower the speed. A
    // finger that pauses adds zeros, and the speed fades before the release.
    const double latest = std::clamp((pull_ - lastFramePull_) / seconds, -kMaxVelocity, kMaxVelocity);
    velocity_ = std::lerp(latest, velocity_, std::exp(-kVelocityMemory * seconds));
    lastFramePull_ = pull_;
}

void Scroller::coast(double seconds) {
    offset_ += velocity_ * seconds;
    const double end = clamped(offset_);
    const double beyond = std::clamp(offset_ - end, -slack_ / 2, slack_ / 2);
    if (offset_ == end) {
        velocity_ *= std::exp(-kFriction * seconds);
    } else {
        // Limits the overshoot of a fling to half the slack. Content released from a deeper pull
        // has no velocity and springs back from where it is, without a jump.
        if (velocity_ != 0) offset_ = end + beyond;
        velocity_ *= slack_ > 0 ? std::exp(-kBrakeBeyondEnd * seconds) : 0;
        offset_ = std::lerp(end, offset_, std::exp(-kSpring * seconds));
        // Exponential decay does not arrive by itself, so the last bit is skipped.
        if (velocity_ == 0 && std::abs(offset_ - end) < kRestingDistance) offset_ = end;
    }
    if (std::abs(velocity_) < kMinVelocity) velocity_ = 0;
}

}  // namespace engine
