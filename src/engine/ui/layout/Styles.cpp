/*
 * Resolves the "style" key of a widget into plain keys. The styles of the shared files are
 * gathered into one object, held through the asset cache, and adopt() adds those of layout files
 * beside them. flatten() looks each name up through find() and uses overlay() to lay the styles
 * under the widget.
 */
#include "engine/ui/layout/Styles.h"

#include <fmt/core.h>

#include "engine/io/Files.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/content/Fields.h"
#include "engine/scene/content/Palette.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "styles";
constexpr int kMaxDepth = 16;

std::shared_ptr<const Json> readSharedStyles() {
    auto styles = std::make_shared<Json>(Json::object());
    for (const std::string& name : files().list(kFolder)) {
        const std::string path = fmt::format("{}/{}", kFolder, name);
        if (path == kPaletteFile || !path.ends_with(".json")) continue;
        within(path, [&] {
            const Json file = readJsonObject(path).value_or(Json::object());
            for (const auto& [styleName, style] : file.get_ref<const Json::object_t&>()) {
                // Two shared files may not define the same style, so the order in which they are
                // listed never matters.
                if (styles->contains(styleName)) throw ContentError(fmt::format("\"{}\" is taken", styleName));
                (*styles)[styleName] = style;
            }
        });
    }
    return styles;
}

}  // namespace

void overlay(Json& widget, const Json& top) {
    overlay(widget, Json(top));
}

void overlay(Json& widget, Json&& top) {
    for (auto& [key, value] : top.get_ref<Json::object_t&>()) {
        // Creates a null for a key that is missing below, so the first children or values are
        // moved in whole by the last branch.
        Json& below = widget[key];
        if (key == "children" && below.is_array()) {
            if (value.is_array()) {
                for (Json& child : value) below.push_back(std::move(child));
            } else if (!value.is_null()) {
                below.push_back(std::move(value));
            }
        } else if ((key == "values" || key == "override" || key == "timelines") && below.is_object()) {
            // Merges one level deep: an entry of the same name is replaced, not merged.
            below.update(value);
        } else {
            below = std::move(value);
        }
    }
}

Styles::Styles() : shared_(assets().get<Json>(kFolder, readSharedStyles)) {}

void Styles::adopt(const Json& styles) {
    if (styles.is_null()) return;
    // Inserting keeps entries that exist, so the layout adopted first wins a name.
    within("styles", [&] { own_.insert(styles.begin(), styles.end()); });
}

Json Styles::flatten(Json widget, int depth) const {
    const Json names = extract(widget, "style");
    if (names.is_null()) return widget;
    if (depth > kMaxDepth) throw ContentError(fmt::format("the style {} extends itself", names.dump()));
    Json flat = Json::object();
    // Later styles lie over earlier ones, and the widget over them all. With a = {w: 1, h: 1} and
    // b = {h: 2}, a widget {style: [a, b], w: 3} becomes {h: 2, w: 3}. Each style is flattened
    // first, since it may name styles itself.
    for (const Json& name : oneOrMany(names)) overlay(flat, flatten(find(name.get<std::string>()), depth + 1));
    overlay(flat, std::move(widget));
    return flat;
}

const Json& Styles::find(const std::string& name) const {
    // A layout's own style hides a shared one of the same name.
    for (const Json* styles : {&own_, shared_.get()}) {
        if (const auto found = styles->find(name); found != styles->end()) return *found;
    }
    throwUnknown("style", name);
}

}  // namespace engine
