#pragma once

#include <memory>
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

    /// Only the actions that were there at this call take part in the frame.
    void beginFrame();
    void advance(double seconds);

private:
    struct Entry;

    const NodeClock& clock_;
    std::vector<std::shared_ptr<Entry>> entries_;
    size_t dueCount_ = 0;
};

}  // namespace engine
