#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/content/Puppet.h"

namespace engine {

class TimelineSet;

/// One of a layout's timelines, bound to the widgets that its targets name now.
class Timeline {
public:
    /// The set must have a timeline of that name.
    Timeline(TimelineSet& set, std::string_view name, Node& root);

    /// Finds what is wrong with a file's timelines before any is played. Throws ContentError.
    static void check(const nlohmann::json& timelines);

    double duration() const { return duration_; }
    bool loops() const { return loops_; }
    /// The widgets that it moves and that are still there.
    std::vector<Node*> widgets() const;
    /// Poses the widgets as they are that long after the start.
    void show(double elapsed) const;

private:
    struct Role {
        std::shared_ptr<Puppet> puppet;
        Motion motion;
    };

    void addRoles(std::string_view target, const nlohmann::json& motions, Node& root, TimelineSet& set);

    std::vector<Role> roles_;
    double duration_ = 0;
    bool loops_ = false;
    bool reversed_ = false;
};

}  // namespace engine
