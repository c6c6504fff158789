#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

struct ArmatureData;
class Rig;

/// Makes the armature of an ".anim.json" file available by its name. An absent or malformed file is reported.
void loadArmatureFile(std::string_view path);
/// Forgets the file and its name. Armatures made from it keep their data.
void unloadArmatureFile(std::string_view path);
/// The paths of the images that the bones of an armature file show.
std::set<std::string> picturesOfArmatureFile(std::string_view path);

/// A skeletal animation around its own position. It draws nothing until it is first played.
/// See docs/content/animations.md.
class Armature : public Node {
public:
    static constexpr double kFramesPerSecond = 60;

    Armature();
    /// A name that no loaded file has is reported, and gives an armature that stays empty.
    explicit Armature(std::string_view name);
    explicit Armature(std::shared_ptr<const ArmatureData> data);
    ~Armature() override;

    /// Starts a movement afresh; its first frame shows at once. An unknown one is reported and completes unseen.
    Armature& play(std::string_view movement, int startFrame = 0);
    /// Freezes it as it is.
    void stop();
    bool isPlaying() const { return playing_; }
    bool hasMovement(std::string_view movement) const;
    /// Playing a movement that will come to its end.
    bool isPlayingOnce() const;
    /// The movement last played.
    const std::string& movement() const { return movement_; }

    /// Called whenever a movement that does not loop has reached its end.
    Armature& onComplete(Callback handler);
    /// Removes the armature at that moment, after the handler.
    Armature& removeOnComplete();
    /// Plays every movement at the ambient pace, not only the looping ones: for an effect that a screen replays by
    /// itself, on a timer, where the rule cannot tell that it is an ambient loop.
    Armature& setAmbient(bool ambient);

    /// Shows a node at the bone's point in place of its picture.
    template <class T>
    T& setBoneDisplay(std::string_view bone, std::unique_ptr<T> display) {
        return static_cast<T&>(replaceDisplay(bone, std::move(display)));
    }

protected:
    /// The copy goes on with the same movement, and with the bones' own pictures.
    Armature(const Armature& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void update(double seconds) override;

private:
    Pace pace() const;
    void buildSkeleton();
    Node& replaceDisplay(std::string_view bone, std::unique_ptr<Node> display);
    Rig& rigOf(std::string_view movement);
    void pose();

    std::shared_ptr<const ArmatureData> data_;
    Node& skeleton_;
    std::unique_ptr<Rig> commonRig_;
    /// The bones of single movements, built when first needed.
    std::map<std::string, std::unique_ptr<Rig>, std::less<>> rigs_;
    std::string movement_;
    double elapsed_ = 0;
    bool playing_ = false;
    Callback onComplete_;
    bool removesItself_ = false;
    bool isAmbient_ = false;
};

}  // namespace engine
