/*
 * Simulates an emitter's particles and draws them. The first update() after a restart calls
 * begin() for the prewarming and the burst; each update then lets simulate() age, move, drop and
 * emit particles, until nothing is left and updating is turned off. Particles are held in the
 * node's own coordinates and shifted back when the node moves. Without data emitting_ stays false
 * and simulate() is not called, so that begin(), simulate() and emit() may use data_ unchecked.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Runtime.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/content/EmitterData.h"
#include "engine/scene/content/LoadContent.h"

namespace engine {
namespace {

constexpr size_t kMaxParticles = 1000;
constexpr double kPrewarmStep = 0.05;
/// Longer than any frame that the loop gives, however late.
constexpr double kLongGap = 1;

// The share is the part of its life that a particle has behind it. With a fadeIn of 0.2, a share
// of 0.1 gives half the opacity; with a fadeOut of 0.25, a share of 0.9 gives 0.4 of it. Where
// both apply, the lower one wins. The strict comparisons also keep a fade of 0 from being divided
// by.
Color colorAt(const EmitterData& data, Color birth, float share) {
    float presence = 1;
    if (share < data.fadeIn) presence = share / data.fadeIn;
    if (1 - share < data.fadeOut) presence = std::min(presence, (1 - share) / data.fadeOut);
    const Color death = data.endColor.value_or(birth);
    const auto mixed = [&](uint8_t Color::*channel, float factor = 1) {
        return static_cast<uint8_t>(std::lerp(birth.*channel, death.*channel, share) * factor);
    };
    return {mixed(&Color::r), mixed(&Color::g), mixed(&Color::b), mixed(&Color::a, presence)};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view path)
    : data_(loadContent<EmitterData>(path, EmitterData::parse)), random_(rng().next()) {
    if (data_) picture_ = Picture::fromFile(data_->image);
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    // Without a last position the next update() runs begin() again.
    lastPosition_.reset();
    elapsed_ = due_ = 0;
    // With no data the system counts as finished: its next update turns updating off and, after
    // removeOnFinish(), removes it.
    emitting_ = data_ != nullptr;
    setUpdating(true, pace());
}

ParticleSystem& ParticleSystem::removeOnFinish() {
    removesItself_ = true;
    // Updating may have ended already, and it is update() that does the removing. The flag is set
    // first because pace() depends on it.
    setUpdating(true, pace());
    return *this;
}

Pace ParticleSystem::pace() const {
    return data_ && !data_->duration && !removesItself_ ? Pace::Ambient : Pace::EveryFrame;
}

std::unique_ptr<Node> ParticleSystem::cloneSelf() const {
    auto copy = std::make_unique<ParticleSystem>(*this);
    // A copied generator would give both systems the same particles.
    copy->random_ = Random(rng().next());
    copy->restart();
    return copy;
}

void ParticleSystem::update(double seconds) {
    if (!lastPosition_) {
        if (emitting_) begin();
    } else if (*lastPosition_ != position() && parent()) {
        // If the node moves from (0, 0) to (10, 0), unturned and unscaled, this is (-10, 0), which
        // leaves the particles where they were in the parent. A move of the parent itself takes
        // them along.
        const Vec2 leftBehind = toLocal(parent()->toWorld(*lastPosition_));
        for (Particle& particle : particles_) particle.position = particle.position + leftBehind;
    }
    lastPosition_ = position();
    if (data_ && seconds > kLongGap && !data_->duration) {
        // A long wait, as while it was hidden, ends as if it had run: of it, only the last of a particle's lives can
        // still show, and that is made up in short steps.
        if (seconds >= data_->life.high) particles_.clear();
        // With lives of up to 2 seconds, a gap of 10 is made up by 2, in steps of 0.05. The bound
        // of 1e-9 keeps a rounding remainder from becoming a step of its own.
        const double shown = std::min<double>(seconds, data_->life.high);
        for (double left = shown; left > 1e-9; left -= kPrewarmStep) simulate(std::min(left, kPrewarmStep));
    } else if (data_) {
        simulate(seconds);
    }
    markDirty();

    if (emitting_ || !particles_.empty()) return;
    setUpdating(false, pace());
    // Comes last, as the node may not outlive its removal.
    if (removesItself_) removeFromParent();
}

void ParticleSystem::begin() {
    // Prewarming covers the longest life, so that the system starts out as full as if it had long
    // been running.
    for (double time = 0; data_->prewarm && time < data_->life.high; time += kPrewarmStep) simulate(kPrewarmStep);
    // The prewarming steps have counted towards the duration and may have ended the emission, so
    // both are set again. The burst follows, to start at age 0.
    elapsed_ = 0;
    emitting_ = true;
    for (int count = 0; count < data_->burst; ++count) emit();
}

void ParticleSystem::simulate(double seconds) {
    const auto step = static_cast<float>(seconds);
    // An exponential, so that drag alone slows a particle as much in two steps of 0.05 as in one
    // of 0.1.
    const float slowing = std::exp(-data_->drag * step);
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity = (particle.velocity + data_->gravity * step) * slowing;
        particle.position = particle.position + particle.velocity * step;
        particle.rotation += particle.spin * step;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    // Taken before elapsed_ moves on, so that the last step emits only for what remains: at a rate
    // of 10, with 0.05 seconds left of a step of 0.1, due_ grows by 0.5. Fractions wait in due_
    // for later steps.
    const double timeLeft = data_->duration ? *data_->duration - elapsed_ : seconds;
    elapsed_ += seconds;
    for (due_ += data_->rate * std::min(seconds, timeLeft); due_ >= 1; --due_) emit();
    // A rate of 0 ends the emission at the first step, which leaves just the burst to live out.
    emitting_ = data_->rate > 0 && (!data_->duration || elapsed_ < *data_->duration);
}

void ParticleSystem::emit() {
    // What does not fit is dropped, not put off, since simulate() counts it off due_ all the same.
    if (particles_.size() >= kMaxParticles) return;
    const auto pick = [this](EmitterData::Range range) {
        return static_cast<float>(random_.real(range.low, range.high));
    };
    // An angle of 0 points along (0, 1). The radius and the speed share this heading, so a
    // particle sets off away from its birthplace.
    const Vec2 heading = Transform::of({}, pick(data_->angle)).apply(Vec2(0, 1));
    const Vec2 reach = data_->area.center();
    const Vec2 birthplace{pick({-reach.x, reach.x}), pick({-reach.y, reach.y})};
    particles_.push_back({.position = birthplace + heading * pick(data_->radius),
                          .velocity = heading * pick(data_->speed),
                          .size = pick(data_->size),
                          .rotation = pick(data_->rotation),
                          .spin = pick(data_->spin),
                          .life = pick(data_->life),
                          .color = random_.pick(data_->colors)});
}

void ParticleSystem::draw(Canvas& canvas, const Placement& placement) const {
    if (!picture_) return;
    const Rect around{-picture_.size().center(), picture_.size()};
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        // A particle's size is its width: 20 for a picture 40 wide gives a scale of 0.5, and the
        // height follows.
        const float scale = particle.size * std::lerp(1.0f, data_->endScale, share) / around.size.width;
        const Placement own{placement.transform * Transform::of(particle.position, particle.rotation, {scale, scale}),
                            modulate(placement.tint, colorAt(*data_, particle.color, share))};
        canvas.drawPicture(picture_, around, own, data_->blend);
    }
}

}  // namespace engine
