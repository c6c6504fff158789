#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/scene/Action.h"

namespace engine {

class NodeClock;

/// The actions that one node is running.
class ActionRunner {
public:
    explicit ActionRunner(const NodeClock& clock);
    ~ActionRunner();

    Ticket run(const Action& action);
    void stopAll();
    bool hasActions() const;
    /// Whether one of them never ends, such as a bob or a spin.
    bool hasEndlessActions() const;
    /// Whether one of them is an ambient loop that has started, however long it waits for its next change (a
    /// twinkle wakes only at the turns of its frames).
    bool hasAmbientLoops() const;

    /// Only the actions that were there at this call take part in the frame.
    void beginFrame();
    /// Ambient actions (see Pace) are given the time that has passed only on frames that sample them: `samplesAmbient`
    /// tells it for most, `samplesVisibility` for those that show or hide their own node (a blink).
    void advance(double seconds, bool samplesAmbient, bool samplesVisibility);
    /// How long nothing that the actions do will change, given how long it is to the next frame that samples ambient
    /// ones (`untilVisibilityFrame` for those that show or hide their own node); nothing when there are none.
    std::optional<double> timeToNextStep(double untilAmbientFrame, double untilVisibilityFrame) const;

private:
    struct Entry;

    const NodeClock& clock_;
    std::vector<std::shared_ptr<Entry>> entries_;
    size_t dueCount_ = 0;
};

}  // namespace engine
