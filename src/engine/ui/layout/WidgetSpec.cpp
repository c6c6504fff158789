/*
 * Expands a layout file's JSON into a tree of WidgetSpec in which styles, includes, repeats and
 * overrides are resolved and placeholders filled. expand() flattens a widget's styles, merges its
 * includes and splits it into copies; expandCopy() then applies overrides, fills the keys and goes
 * on to the children. The Expander carries the known styles, a stack of the overrides in force and
 * the depth through the whole recursion. Results depend on that order, since each step may bring
 * in keys for the next.
 */
#include "engine/ui/layout/WidgetSpec.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/scene/content/Fields.h"
#include "engine/scene/content/LoadContent.h"
#include "engine/scene/content/Scope.h"
#include "engine/ui/layout/Styles.h"
#include "engine/ui/layout/Timeline.h"

namespace engine {
namespace {

/// Deeper than any screen: what goes beyond it includes itself.
constexpr int kMaxDepth = 40;
/// Carries an included file's path along with its root's keys.
constexpr std::string_view kFileKey = "(file)";

std::string describeKeys(const Json& keys) {
    if (keys.contains("name")) return "widget " + keys["name"].dump();
    for (const char* hint : {"image", "text", "style", "include"}) {
        if (keys.contains(hint)) return fmt::format("widget with {} {}", hint, keys[hint].dump());
    }
    return "unnamed widget";
}

// The first match decides: a widget with both an image and a color is an image, and one with a
// text and a color is a label.
std::string inferredType(const Json& keys) {
    if (keys.contains("image")) return "image";
    if (keys.contains("text")) return "label";
    return keys.contains("color") ? "color" : "node";
}

/// Turns the widgets of one file, and of those it includes, into specs.
class Expander {
public:
    WidgetSpec expandFile(std::string_view path, Json root) {
        // Adopted before any included file's styles. As a name once taken stays, the outer file's
        // style wins over an included one.
        styles_.adopt(extract(root, "styles"));
        WidgetSpec spec = expandRoot(std::move(root), Scope());
        // If the root itself includes a file, it carries that file's path by now; the path of the
        // loaded file replaces it.
        spec.file = path;
        return spec;
    }

private:
    struct Override {
        std::string name;
        Json keys;
        bool used = false;
    };

    WidgetSpec expandRoot(Json root, const Scope& scope) {
        if (root.contains("type")) throw ContentError("a root is a plain node and has no type");
        root["type"] = WidgetSpec::kRootType;
        std::vector<WidgetSpec> specs;
        expand(std::move(root), scope, specs);
        // Also refuses a root whose repeat yields no copy at all, as the caller needs exactly one.
        if (specs.size() != 1) throw ContentError("a root cannot repeat");
        return std::move(specs.front());
    }

    void expand(Json source, const Scope& scope, std::vector<WidgetSpec>& siblings) {
        // Items and included roots pass through here as well, so they count towards the same
        // depth.
        if (++depth_ > kMaxDepth) throw ContentError("a style or file holds itself");
        within(depth_ == 1 ? "root" : describeKeys(source), [&] {
            // The styles come first, so an "include" may itself come from a style.
            Json widget = withInclude(flatten(std::move(source), scope), scope);
            std::vector<Scope> copies = scope.copiesOf(widget);
            for (size_t index = 0; index + 1 < copies.size(); ++index) {
                siblings.push_back(expandCopy(widget, std::move(copies[index])));
            }
            // The last copy may have the widget itself.
            if (!copies.empty()) siblings.push_back(expandCopy(std::move(widget), std::move(copies.back())));
        });
        --depth_;
    }

    Json flatten(Json widget, const Scope& scope) const {
        if (!widget.is_object()) throw ContentError(fmt::format("{} is not a widget", widget.dump()));
        // The style of a repeat's copy may depend on the copy; it is laid under it once that is known.
        if (widget.contains("style") && widget["style"].dump().find('{') != std::string::npos) {
            if (widget.contains("repeat")) return widget;
            widget["style"] = scope.fill(widget["style"]);
        }
        return styles_.flatten(std::move(widget));
    }

    Json withInclude(Json widget, const Scope& scope) {
        std::vector<std::string> seen;
        // An included root may include another file, which then goes under everything gathered so
        // far. This is a loop and not a recursion, so the depth does not grow; the list of seen
        // paths is what stops two files that include each other.
        while (widget.contains("include")) {
            const auto path = scope.fill(extract(widget, "include")).get<std::string>();
            if (std::ranges::find(seen, path) != seen.end()) throw ContentError(path + " includes itself");
            seen.push_back(path);
            auto root = within(path, [&] { return readJsonObject(path); });
            if (!root) throwUnknown("file", path);
            styles_.adopt(extract(*root, "styles"));
            Json included = styles_.flatten(std::move(*root));
            // The including widget's keys win, but its children are added after those of the file.
            overlay(included, std::move(widget));
            widget = std::move(included);
            widget["type"] = WidgetSpec::kRootType;
            // In a chain of includes, the widget is named after the first file, the one it asked
            // for itself.
            widget[kFileKey] = seen.front();
        }
        return widget;
    }

    WidgetSpec expandCopy(Json widget, Scope scope) {
        if (widget.contains("style")) widget = withDefaults(std::move(widget), scope);
        // Comes before the keys below are taken out, since an override may bring children,
        // timelines or overrides. It also precedes pushOverrides(), so a widget's own overrides
        // reach its descendants and not itself.
        applyOverrides(widget, scope);
        Json children = extract(widget, "children");
        Json timelines = extract(widget, "timelines");
        const size_t outerOverrides = overrides_.size();
        pushOverrides(extract(widget, "override"));

        WidgetSpec spec;
        if (const Json file = extract(widget, kFileKey); file.is_string()) spec.file = file;
        // Taken out before the keys are filled, because the item is expanded as a root in its own
        // right. The overrides pushed above apply inside it too.
        if (widget.contains("item") && widget["item"].is_object()) {
            spec.item = std::make_shared<WidgetSpec>(expandRoot(extract(widget, "item"), scope));
        }
        spec.keys = scope.fill(std::move(widget));
        const Json type = extract(spec.keys, "type");
        // Inferred only after styles, includes and overrides are in, so an image that comes from a
        // style counts.
        spec.type = type.is_null() ? inferredType(spec.keys) : type.get<std::string>();
        spec.variables = scope.variables();
        if (!timelines.is_null()) {
            if (spec.type != WidgetSpec::kRootType) throw ContentError("only a root has timelines");
            spec.timelines = std::make_shared<Json>(scope.fill(std::move(timelines)));
            // Checked on loading, so that a fault shows up even if the timeline is never played.
            Timeline::check(*spec.timelines);
        }
        if (children.is_array()) {
            for (Json& child : children) expand(std::move(child), scope, spec.children);
        } else if (!children.is_null()) {
            expand(std::move(children), scope, spec.children);
        }
        popOverrides(outerOverrides);
        return spec;
    }

    /// Lays a style that is named by a placeholder under one copy of a repeat.
    Json withDefaults(Json widget, Scope& scope) const {
        // The widget must have no "repeat" left here, or flatten() would hand it back with its
        // style unresolved.
        widget = flatten(std::move(widget), scope);
        scope.defineDefaults(extract(widget, "values"));
        return widget;
    }

    void applyOverrides(Json& widget, Scope& scope) {
        if (overrides_.empty() || !widget.contains("name")) return;
        // The name is filled first, so an override can single out one copy of a repeat. It is read
        // once, so an override that renames the widget does not change which others match.
        const Json name = scope.fill(widget["name"]);
        // The outermost has the last word.
        for (auto change = overrides_.rbegin(); change != overrides_.rend(); ++change) {
            if (name != change->name) continue;
            change->used = true;
            // An override may name styles, which are resolved before its keys are laid over the
            // widget.
            overlay(widget, flatten(change->keys, scope));
            scope.define(extract(widget, "values"));
        }
    }

    void pushOverrides(const Json& changes) {
        if (changes.is_null()) return;
        for (const auto& [name, keys] : changes.get_ref<const Json::object_t&>()) overrides_.push_back({name, keys});
    }

    void popOverrides(size_t remaining) {
        // Goes back to the number that was in force before the widget, so its siblings are not
        // affected. An override that met no widget of its name is an error, which catches misspelt
        // names.
        for (; overrides_.size() > remaining; overrides_.pop_back()) {
            if (!overrides_.back().used) throwUnknown("widget to override", overrides_.back().name);
        }
    }

    Styles styles_;
    std::vector<Override> overrides_;
    int depth_ = 0;
};

}  // namespace

std::string WidgetSpec::describe() const {
    return file.empty() ? describeKeys(keys) : file;
}

std::shared_ptr<const WidgetSpec> loadLayoutSpec(std::string_view path) {
    // Each load has an Expander of its own, so no styles or overrides pass from one layout to
    // another.
    return loadContent<WidgetSpec>(path, [path](Json root) { return Expander().expandFile(path, std::move(root)); });
}

}  // namespace engine
