/*
 * Plays named movements on a skeleton of bones that is built from armature data. A file has to be
 * loaded first, which records its path under the armature's name; an armature made by that name
 * then finds and reads its data. Its bones are split between a common rig, shared by all
 * movements, and one rig for each movement, made when first needed. Starting a movement sets the
 * clock and switches updates on; each update moves the clock, poses the rigs and, when the
 * movement has ended, stops and runs the completion steps.
 */
#include "engine/scene/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Handler.h"
#include "engine/scene/content/LoadContent.h"
#include "engine/scene/content/Rig.h"

namespace engine {
namespace {

/// Which file has which armature. It outlives a purge, after which a file is simply read again.
std::map<std::string, std::string, std::less<>>& armatureFiles() {
    static std::map<std::string, std::string, std::less<>> paths;
    return paths;
}

// Without a slash, rfind gives npos and adding 1 wraps to 0, so nothing is cut. The name ends at
// the first dot: "a/hero.v2.json" gives "hero".
std::string_view stemOf(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.find('.'));
}

std::shared_ptr<const ArmatureData> readArmature(std::string_view path) {
    return loadContent<ArmatureData>(path, ArmatureData::parse);
}

std::shared_ptr<const ArmatureData> findArmature(std::string_view name) {
    const auto file = armatureFiles().find(name);
    if (file != armatureFiles().end()) return readArmature(file->second);
    reportMissing("armature", name);
    return nullptr;
}

std::optional<size_t> indexOfBone(const std::vector<ArmatureData::Bone>& bones, std::string_view name) {
    const auto found = std::ranges::find(bones, name, &ArmatureData::Bone::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

}  // namespace

// A second file with the same armature name takes over the entry. A file that cannot be read
// leaves the table as it was.
void loadArmatureFile(std::string_view path) {
    if (const auto data = readArmature(path)) {
        armatureFiles()[data->name.empty() ? std::string(stemOf(path)) : data->name] = path;
    }
}

// Entries are found by path because the name may come from inside the file. Armatures already made
// share ownership of their data and keep it.
void unloadArmatureFile(std::string_view path) {
    std::erase_if(armatureFiles(), [path](const auto& file) { return file.second == path; });
    assets().erase<ArmatureData>(path);
}

std::set<std::string> picturesOfArmatureFile(std::string_view path) {
    std::set<std::string> pictures;
    if (const auto data = readArmature(path)) {
        for (const auto& bone : data->bones) pictures.insert(bone.image);
        for (const auto& [name, movement] : data->movements) {
            for (const auto& bone : movement.bones) pictures.insert(bone.image);
        }
    }
    pictures.erase("");
    return pictures;
}

Armature::Armature() : Armature(std::shared_ptr<const ArmatureData>()) {}

Armature::Armature(std::string_view name) : Armature(findArmature(name)) {
    setName(std::string(name));
}

// Missing data is replaced by an empty set, so data_ is never null and the methods below use it
// unchecked.
Armature::Armature(std::shared_ptr<const ArmatureData> data)
    : data_(data ? std::move(data) : std::make_shared<ArmatureData>()), skeleton_(addPart<Node>(0)) {
    setCascadeOpacity(true);
    buildSkeleton();
}

// The copy shares the data but builds its own skeleton and rigs, so displays put in by
// replaceDisplay are not carried over. It takes up the movement at the last whole frame. The check
// avoids reporting a missing movement when none was played.
Armature::Armature(const Armature& other) : Node(other), data_(other.data_), skeleton_(addPart<Node>(0)) {
    buildSkeleton();
    if (hasMovement(other.movement_)) play(other.movement_, static_cast<int>(other.elapsed_ * kFramesPerSecond));
}

std::unique_ptr<Node> Armature::cloneSelf() const {
    return std::unique_ptr<Node>(new Armature(*this));
}

void Armature::buildSkeleton() {
    skeleton_.setCascadeOpacity(true).setScale(data_->scale);
    for (const std::string& sheet : data_->sheets) loadSpriteSheet(sheet);
    commonRig_ = std::make_unique<Rig>(data_->bones, skeleton_);
}

Armature::~Armature() = default;

Armature& Armature::play(std::string_view movement, int startFrame) {
    // The rigs in use are reset before movement_ changes, while it still names the movement being
    // left.
    commonRig_->reset();
    if (hasMovement(movement_)) rigOf(movement_).reset();
    // An unknown movement is still taken on: it poses nothing, and the next update treats it as
    // finished, so the completion handler runs all the same.
    if (!hasMovement(movement)) reportMissing("movement", fmt::format("{} of {}", movement, name()));
    movement_ = movement;
    elapsed_ = startFrame / kFramesPerSecond;
    playing_ = true;
    // The pace depends on movement_, which must be set by now.
    setUpdating(true, pace());
    // Posing at once shows the first frame without waiting for an update.
    pose();
    return *this;
}

// Leaves the pose and the clock as they are and does not call the completion handler.
void Armature::stop() {
    playing_ = false;
    setUpdating(false);
}

bool Armature::isPlayingOnce() const {
    const auto found = data_->movements.find(movement_);
    return playing_ && found != data_->movements.end() && !found->second.loops;
}

bool Armature::hasMovement(std::string_view movement) const {
    return data_->movements.contains(movement);
}

Armature& Armature::onComplete(Callback handler) {
    onComplete_ = std::move(handler);
    return *this;
}

Armature& Armature::setAmbient(bool ambient) {
    isAmbient_ = ambient;
    // Only while playing, since this call would otherwise switch updates back on for a stopped
    // armature.
    if (playing_) setUpdating(true, pace());
    return *this;
}

Pace Armature::pace() const {
    // A looping movement, such as an idle, is an ambient loop; one that ends plays at every frame.
    const auto found = data_->movements.find(movement_);
    const bool loops = found != data_->movements.end() && found->second.loops;
    // A looping movement is ambient even after setAmbient(false).
    return loops || isAmbient_ ? Pace::Ambient : Pace::EveryFrame;
}

Armature& Armature::removeOnComplete() {
    removesItself_ = true;
    return *this;
}

// Looks among the common bones first, then takes the first movement that has the bone, building
// its rig if need be; the same bone in other movements is left alone. If none has it, the display
// is kept as a hidden child, so the returned reference stays valid.
Node& Armature::replaceDisplay(std::string_view bone, std::unique_ptr<Node> display) {
    if (const auto index = indexOfBone(data_->bones, bone)) {
        return commonRig_->replaceDisplay(*index, std::move(display));
    }
    for (const auto& [movementName, movement] : data_->movements) {
        if (const auto index = indexOfBone(movement.bones, bone)) {
            return rigOf(movementName).replaceDisplay(*index, std::move(display));
        }
    }
    reportMissing("bone", fmt::format("{} of {}", bone, name()));
    return addChild(std::move(display)).hide();
}

// The movement must exist, as the lookup below is not checked; callers make sure of it.
Rig& Armature::rigOf(std::string_view movement) {
    auto found = rigs_.find(movement);
    if (found == rigs_.end()) {
        for (const std::string& sheet : data_->sheets) loadSpriteSheet(sheet);
        auto rig = std::make_unique<Rig>(data_->movements.find(movement)->second.bones, skeleton_);
        found = rigs_.emplace(movement, std::move(rig)).first;
    }
    return *found->second;
}

void Armature::update(double seconds) {
    elapsed_ += seconds;
    // Posing comes before the test for the end, so a movement that ends is left in its final pose.
    pose();
    const auto found = data_->movements.find(movement_);
    if (found != data_->movements.end() && (found->second.loops || elapsed_ < found->second.duration)) return;

    // Stopping first lets the handler start another movement, which then also cancels the removal
    // below.
    stop();
    callHandler(onComplete_);
    if (removesItself_ && !isPlaying()) removeFromParent();
}

void Armature::pose() {
    const auto found = data_->movements.find(movement_);
    if (found == data_->movements.end()) return;
    const ArmatureData::Movement& movement = found->second;
    // A loop of no duration must not reach fmod, which gives NaN for a divisor of 0.
    const bool wraps = movement.loops && movement.duration > 0;
    // With a duration of 2 s and 5 s elapsed, a loop is at 1 s and a movement that ends is held at
    // 2 s.
    const double time = wraps ? std::fmod(elapsed_, movement.duration) : std::min(elapsed_, movement.duration);
    commonRig_->pose(time, elapsed_);
    for (const auto& [bone, motion] : movement.motions) commonRig_->poseBone(bone, motion, time, elapsed_);
    rigOf(movement_).pose(time, elapsed_);
}

}  // namespace engine
