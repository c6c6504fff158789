/*
 * Builds a tree of joint nodes from a list of bones and poses it with each bone's motion. A joint
 * carries the movement, and its display, if the bone has one, hangs below it and shows the
 * picture. The constructor ends in reset, so bones stay hidden until pose shows them.
 */
#include "engine/scene/content/Rig.h"

namespace engine {
namespace {

constexpr float kOpaque = 255;

Sprite* addDisplay(const ArmatureData::Bone& bone, Node& joint) {
    if (bone.image.empty() && bone.frame.empty()) return nullptr;
    Sprite& sprite = joint.add<Sprite>(bone.image);
    if (!bone.frame.empty()) sprite.setFrame(bone.frame);
    if (bone.size) sprite.setSize(*bone.size);
    sprite.setBlend(bone.blend).setAnchor(bone.anchor).setFlipped(bone.flip.first, bone.flip.second);
    return &sprite;
}

}  // namespace

Rig::Rig(const std::vector<ArmatureData::Bone>& bones, Node& skeleton) {
    joints_.reserve(bones.size());
    for (const auto& bone : bones) {
        // The index looks into the joints made so far, so a parent must stand before its children
        // in the list.
        Node& parent = bone.parent ? *joints_[*bone.parent].puppet.node() : skeleton;
        Node& node = parent.addAt<Node>(bone.z).setName(bone.name).setCascadeOpacity(true);
        joints_.push_back({bone, Puppet(node), addDisplay(bone, node)});
    }
    reset();
}

void Rig::reset() {
    for (Joint& joint : joints_) {
        Node* node = joint.puppet.node();
        if (!node) continue;
        node->hide().setPosition(joint.bone.position).setScale(joint.bone.stretch.x, joint.bone.stretch.y);
        node->setRotation(0).setOpacity(kOpaque).setColor(Color::white());
        // A fresh puppet forgets the rest that earlier motions left behind.
        joint.puppet = Puppet(*node);
    }
}

void Rig::pose(double time, double clock) {
    for (size_t index = 0; index < joints_.size(); ++index) {
        const Motion& motion = joints_[index].bone.motion;
        // A bone with a delay of 0.5 is hidden at 0.4. A cycling one starts at once, since its
        // delay is only a head start.
        const bool begun = motion.cycles || time >= motion.delay;
        // Set before the pose, so that a visibility track has the last word.
        if (Node* node = joints_[index].puppet.node()) node->setVisible(begun);
        if (begun) poseBone(index, motion, time, clock);
    }
}

void Rig::poseBone(size_t index, const Motion& motion, double time, double clock) {
    Joint& joint = joints_[index];
    joint.puppet.pose(motion, time, clock);
    // A colour does not pass on to children by itself.
    if (joint.display) joint.display->setColor(joint.puppet.node()->color());
}

// Takes ownership of the new display and returns a reference to it in its place under the joint.
// The bone's node must still exist. A later call removes the holder, and the display inside it
// goes along.
Node& Rig::replaceDisplay(size_t index, std::unique_ptr<Node> display) {
    Joint& joint = joints_[index];
    if (joint.display) joint.display->removeFromParent();
    // The holder takes the bone's tint, which leaves the node's own colour alone. It lies behind the child bones.
    Node& holder = joint.puppet.node()->addAt<Node>(-1).setCascadeOpacity(true);
    joint.display = &holder;
    return holder.addChild(std::move(display));
}

}  // namespace engine
