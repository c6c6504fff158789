/*
 * Applies a motion's tracks to a node at a given time. Position, scale, rotation, opacity, colour
 * and visibility are set outright, while offset, zoom and fade work from the rest that Resting
 * remembers. After each relative change the posed value is stored, so that the next frame can tell
 * it from a value set by other code.
 */
#include "engine/scene/content/Puppet.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kOpaque = 255;

// Clamped before the cast, where 300 would wrap to 44.
uint8_t toChannel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, kOpaque)));
}

}  // namespace

Puppet::Puppet(Node& node) : node_(&node) {}

void Puppet::pose(const Motion& motion, double time, double clock) {
    if (!node_) return;
    // A cycle of no length would make fmod divide by zero, so it is posed as a plain motion.
    const bool cycles = motion.cycles && motion.length > 0;
    const double ownTime = cycles ? std::fmod(clock + motion.delay, motion.length) : time - motion.delay;
    // The subtraction above can fall short of the last key by a rounding error.
    const bool over = !cycles && time >= motion.end();
    for (const Track& track : motion.tracks) set(track.property, track.valueAt(over ? motion.length : ownTime));
}

void Puppet::set(Property property, const Track::Value& value) {
    Node& node = *node_;
    switch (property) {
        case Property::Position: node.setPosition({value[0], value[1]}); break;
        case Property::Scale: node.setScale(value[0], value[1]); break;
        case Property::Rotation: node.setRotation(value[0]); break;
        case Property::Opacity: node.setOpacity(std::clamp(value[0], 0.0f, kOpaque)); break;
        case Property::Visible: node.setVisible(value[0] != 0); break;
        case Property::Color:
            node.setColor({toChannel(value[0]), toChannel(value[1]), toChannel(value[2]), toChannel(value[3])});
            break;
        case Property::Offset:
            // With a rest of (100, 50), an offset of (0, -40) poses (100, 10). The next frame
            // finds that same value and keeps the rest, so offsets do not add up.
            position_.posed = position_.from(node.position()) + Vec2(value[0], value[1]);
            node.setPosition(position_.posed);
            break;
        case Property::Zoom: {
            const Vec2 rest = scale_.from({node.scaleX(), node.scaleY()});
            scale_.posed = {rest.x * value[0], rest.y * value[1]};
            node.setScale(scale_.posed.x, scale_.posed.y);
            break;
        }
        case Property::Fade: {
            float rest = opacity_.from(node.opacity());
            // A node at opacity 0 would stay invisible under any factor, so it fades towards
            // opaque instead.
            if (rest == 0) rest = opacity_.rest = kOpaque;
            // A translucent mask must not pass its own opacity on to the dialog that it holds.
            if (rest == kOpaque) node.setCascadeOpacity(true);
            node.setOpacity(rest * std::clamp(value[0], 0.0f, 1.0f));
            // Read back from the node, so that the next comparison uses the value as the node
            // reports it.
            opacity_.posed = node.opacity();
            break;
        }
    }
}

}  // namespace engine
