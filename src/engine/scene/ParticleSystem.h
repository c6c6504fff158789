#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

struct EmitterData;

/// The particles of a ".particle.json" file, emitted around its position from the moment it is on stage.
/// See docs/content/animations.md. An emitter that never stops (no duration) is an ambient loop, sampled at the
/// ambient pace; a burst that ends, at every frame.
class ParticleSystem : public Node {
public:
    ParticleSystem() = default;
    /// An absent or malformed file is reported and emits nothing.
    explicit ParticleSystem(std::string_view path);

    /// Drops the particles and begins again.
    void restart();
    /// Emits no more; those under way live out their time.
    void stop() { emitting_ = false; }
    /// Removes the system once it has stopped emitting and its last particle is gone.
    ParticleSystem& removeOnFinish();
    size_t particleCount() const { return particles_.size(); }

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void update(double seconds) override;
    void draw(Canvas& canvas, const Placement& placement) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size, rotation, spin, life;
        float age = 0;
        Color color;
    };

    Pace pace() const;
    void begin();
    void simulate(double seconds);
    void emit();

    std::shared_ptr<const EmitterData> data_;
    Picture picture_;
    Random random_{0};
    std::vector<Particle> particles_;
    /// Where it stood at the last update; nothing before the first.
    std::optional<Vec2> lastPosition_;
    double elapsed_ = 0;
    double due_ = 0;
    bool emitting_ = false;
    bool removesItself_ = false;
};

}  // namespace engine
