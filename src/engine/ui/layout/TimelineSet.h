#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/content/Puppet.h"

namespace engine {

/// The timelines of one layout, and the widgets they have moved. They share those, and so agree on how each rests.
class TimelineSet {
public:
    explicit TimelineSet(std::shared_ptr<const nlohmann::json> definitions) : definitions_(std::move(definitions)) {}

    /// The same timelines for another layout.
    std::shared_ptr<TimelineSet> freshCopy() const { return std::make_shared<TimelineSet>(definitions_); }

    const nlohmann::json& definitions() const { return *definitions_; }
    bool contains(std::string_view name) const;
    std::vector<std::string> autoplayed() const;
    std::shared_ptr<Puppet> puppetOf(Node& node);

private:
    std::shared_ptr<const nlohmann::json> definitions_;
    std::vector<std::shared_ptr<Puppet>> puppets_;
};

}  // namespace engine
