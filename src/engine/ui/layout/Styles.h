#pragma once

#include <memory>

#include "engine/scene/content/Json.h"

namespace engine {

/// Lays the keys of `top` over those of `widget`. Children add up; values, overrides and timelines merge by name.
void overlay(Json& widget, const Json& top);
void overlay(Json& widget, Json&& top);

/// The styles that one layout file can use: its own, and those of the shared files.
class Styles {
public:
    Styles();

    /// The widget with the keys of its styles under its own. Throws ContentError.
    Json flatten(Json widget) const { return flatten(std::move(widget), 0); }
    /// Adds a layout's own styles, where no other layout's has taken the name.
    void adopt(const Json& styles);

private:
    Json flatten(Json widget, int depth) const;
    const Json& find(const std::string& name) const;

    Json own_ = Json::object();
    std::shared_ptr<const Json> shared_;
};

}  // namespace engine
