#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

/// States, and the events that lead from one to another.
template <class State, class Trigger>
class StateMachine {
public:
    struct Transition {
        Trigger event;
        std::vector<State> from;
        State to;
        std::function<void()> handler;
    };

    StateMachine(State initial, std::vector<Transition> transitions)
        : state_(initial), transitions_(std::move(transitions)) {}

    State state() const { return state_; }

    /// Changes state and then runs the handler, which may fire again. False when the state does not allow the event.
    bool fire(Trigger event) {
        for (const Transition& transition : transitions_) {
            if (transition.event != event || std::ranges::find(transition.from, state_) == transition.from.end())
                continue;
            state_ = transition.to;
            if (transition.handler) transition.handler();
            return true;
        }
        return false;
    }

private:
    State state_;
    std::vector<Transition> transitions_;
};

}  // namespace engine
