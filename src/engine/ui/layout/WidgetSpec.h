#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/content/Json.h"

namespace engine {

/// One widget of a layout with its styles, includes, repeats and placeholders worked out.
struct WidgetSpec {
    /// The type of a file's root, which no file can name.
    static constexpr std::string_view kRootType = "(root)";

    /// Names the widget in error messages.
    std::string describe() const;
    /// Runs `build`, and puts this widget in front of the message of whatever fault it finds.
    template <class Build>
    decltype(auto) namingFaults(Build&& build) const {
        try {
            return build();
        } catch (const ContentError& error) {
            throwWithin(describe(), error);
        }
    }

    std::string type;
    /// The keys that are left for building it.
    Json keys;
    Variables variables;
    std::vector<WidgetSpec> children;
    /// A root's file and timelines.
    std::string file;
    std::shared_ptr<const Json> timelines;
    /// A list's item model, when it is written in place.
    std::shared_ptr<const WidgetSpec> item;
};

/// The root of a layout file, parsed on first use. An absent or malformed file is reported and gives null.
std::shared_ptr<const WidgetSpec> loadLayoutSpec(std::string_view path);

}  // namespace engine
