#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Current.h"
#include "engine/base/Scheduler.h"

namespace engine {

class Node;
class NodeClock;

/// What the nodes of the running scene share: the passing of time, the need for a new picture, and the end of the
/// frame.
class Stage : public Current<Stage> {
public:
    Stage();
    ~Stage();

    /// The stage events, for a scene and all below it.
    void present(Node& scene);
    static void announceEntered(Node& scene);
    static void dismiss(Node& scene);
    /// Ends the handles, actions and timers of a scene that will not run again.
    static void retire(Node& scene);

    /// Has the clock advanced each frame for as long as it is on stage and has work.
    void enlist(std::shared_ptr<NodeClock> clock);
    /// Runs the global timers, the nodes' timers and then their actions. Ambient work is sampled on one frame in
    /// every `kAmbientInterval` at most, with all the time that has passed since.
    void advance(double seconds);
    std::optional<double> timeToNextStep() const;
    /// What keeps the frame loop awake: work at every frame, ambient loops only, or nothing but timers.
    std::optional<Pace> pace() const;
    /// Whether an ambient loop runs where it shows, though it may wait past the next ambient frame for its next
    /// change, as a twinkle waits for the turn of its frame; `pace` then tells of nothing but timers.
    bool runsAmbientLoops() const;
    /// The nodes whose work keeps the frame loop awake, with its pace, for a bench that names them.
    std::vector<std::pair<const Node*, Pace>> busyNodes() const;
    /// Whether the last frame sampled ambient work.
    bool sampledAmbient() const { return sampledAmbient_; }
    /// Whether a slow loop is sampled only once its change would show (see Layout): so in the frame loop that shows
    /// its frames as they come (Engine::run). Frames stepped one at a time, as for a picture of a moment, sample it at
    /// every ambient frame.
    bool pacesSlowLoops() const { return pacesSlowLoops_; }
    void setPacesSlowLoops(bool paces) { pacesSlowLoops_ = paces; }
    /// The seconds advanced so far.
    double time() const { return time_; }

    /// Keeps a removed node until the end of the frame.
    void discard(std::unique_ptr<Node> node);
    void destroyDiscarded();

    bool isDirty() const { return isDirty_; }
    void setDirty(bool dirty) { isDirty_ = dirty; }
    /// Grows when the scene may show something that it has not drawn before: a node came on stage or into view, a
    /// picture or a text changed. What is drawn never depends on it; it only tells when getting ready is worth it.
    uint64_t contentGeneration() const { return contentGeneration_; }
    void noteNewContent() { ++contentGeneration_; }

private:
    std::optional<double> timeToNextStep(double untilAmbientFrame) const;

    std::vector<std::shared_ptr<NodeClock>> clocks_;
    std::vector<std::unique_ptr<Node>> discarded_;
    double time_ = 0;
    /// Since the last frame that sampled ambient work.
    double sinceAmbientFrame_ = kAmbientInterval;
    bool sampledAmbient_ = false;
    bool pacesSlowLoops_ = false;
    bool isDirty_ = true;
    uint64_t contentGeneration_ = 0;
};

}  // namespace engine
