#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace playtest {

/// Names widgets as a script does: `Panel/Row#2/"text"`. See docs/testing.md.
class Target {
public:
    /// Throws `Failure` for a malformed path.
    explicit Target(std::string_view path);

    const std::string& path() const { return path_; }
    /// The matches that are on screen, depth first from `root`, which may be one of them.
    std::vector<engine::Node*> findAll(engine::Node& root) const;

private:
    struct Step {
        std::string name;  ///< of a widget or its class; any if empty
        std::optional<std::string> text;
        std::optional<int64_t> tag;
        int64_t ordinal = 0;  ///< from 1; 0 takes every match

        bool matches(const engine::Node& node) const;
        void collect(engine::Node& node, std::vector<engine::Node*>& matches) const;
    };

    static Step parseStep(std::string_view spelt);

    std::string path_;
    std::vector<Step> steps_;
};

}  // namespace playtest
