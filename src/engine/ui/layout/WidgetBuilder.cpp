/*
 * Builds the node tree that a WidgetSpec describes. buildRoot() dresses an existing node, while
 * buildWidget() makes one by its type; both end in finish(), which reads the keys common to all
 * types and then builds the children through buildWidget() again. A nested root becomes a Layout
 * of its own. The keys are read through one Fields object per widget, and finish() refuses those
 * left over, so every key has to be read before that.
 */
#include "engine/ui/layout/WidgetBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Fitting.h"
#include "engine/scene/content/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/layout/WidgetSpec.h"
#include "engine/ui/layout/WidgetType.h"

namespace engine {
namespace {

// The rest was settled when the spec was expanded; the parent's size is known only now.
Variables variablesOf(const WidgetSpec& spec, Size parent) {
    Variables variables = spec.variables;
    variables.parent = parent;
    return variables;
}

enum class Fit { Inside, Cover };

/// The even scale at which the widget lies inside, or covers, the box that "fit" names; the node keeps the rule.
std::optional<float> fittingScale(Fields& fields, Node& node) {
    const auto fit = fields.choice<Fit>("fit", {{"inside", Fit::Inside}, {"cover", Fit::Cover}});
    const auto box = fields.size("fitBox");
    const auto most = fields.number("fitMax");
    const auto least = fields.number("fitLeast");
    const auto gap = fields.pair("fitGap");
    if (!fit) {
        // The keys are read even without "fit", so that a stray one gets this message and is not
        // refused as unknown.
        if (box || most || least || gap)
            throw ContentError("\"fitBox\", \"fitMax\", \"fitLeast\" and \"fitGap\" go with \"fit\"");
        return std::nullopt;
    }
    const Size own = node.size();
    if (own.width <= 0 || own.height <= 0) throw ContentError("a widget that fits needs a size");
    FitRule rule{.covers = *fit == Fit::Cover};
    if (most) rule.most = *most;
    if (least) rule.least = *least;
    if (gap) rule.gap = {gap->x, gap->y};
    node.setFitRule(rule);
    // Without a "fitBox" the parent is the box. With no limits or gap, a widget of 200 by 100 in a
    // box of 100 by 100 gets 0.5 to lie inside it and 1 to cover it.
    const float scale = rule.scaleIn(own, box.value_or(fields.variables().parent));
    // A "visible" key is read later, in readLooks(), and overrides this.
    if (!rule.shows(scale)) node.setVisible(false);
    return scale;
}

/// Whether the widget fits a box.
bool readPlace(Fields& fields, Node& node, Vec2 usualAnchor) {
    const Vec2 anchor = fields.anchor("anchor").value_or(usualAnchor);
    const Size parent = fields.variables().parent;
    // By default the anchor point lies on the same point of the parent: an anchor of (0.5, 1) in a
    // parent of 400 by 300 gives (200, 300). The offset of a repeated copy is added to a given
    // "at" as well.
    const Vec2 place = fields.pair("at").value_or(Vec2(anchor.x * parent.width, anchor.y * parent.height));
    node.setAnchor(anchor).setPosition(place + fields.repeatOffset());
    const auto scale = fields.pair("scale");
    const auto fitted = fittingScale(fields, node);
    if (fitted) {
        if (scale) throw ContentError("a widget that fits takes no \"scale\"");
        node.setScale(*fitted, *fitted);
    } else if (scale) {
        node.setScale(scale->x, scale->y);
    }
    if (const auto rotation = fields.number("rotation")) node.setRotation(*rotation);
    if (const auto flip = fields.flip()) node.setFlipped(flip->first, flip->second);
    return fitted.has_value();
}

void readLooks(Fields& fields, Node& node) {
    if (const auto color = fields.color("color")) {
        node.setColor({color->r, color->g, color->b}).setOpacity(color->a);
    }
    // Comes after the color, whose alpha has set the opacity too, so that an explicit "opacity"
    // wins.
    if (const auto opacity = fields.number("opacity")) node.setOpacity(*opacity);
    if (const auto cascade = fields.flag("cascade")) node.setCascadeOpacity(*cascade);
    if (const auto visible = fields.flag("visible")) node.setVisible(*visible);
    if (const auto clip = fields.flag("clip")) node.setClipping(*clip);
    if (const auto modal = fields.flag("modal")) node.setModal(*modal);
}

void readTouch(Fields& fields, Node& node) {
    // A boolean switches touches on or off. "pass" receives them without keeping them from others.
    const Json* touch = fields.take("touch");
    if (!touch) return;
    if (touch->is_boolean()) {
        node.setTouchEnabled(touch->get<bool>());
    } else if (*touch == "pass") {
        node.setTouchEnabled(true).setSwallowTouches(false);
    } else if (*touch == "all") {
        node.swallowAllTouches();
    } else {
        throwUnknown("kind of touch", touch->is_string() ? touch->get<std::string>() : touch->dump());
    }
}

void buildChildren(Node& node, const WidgetSpec& spec);

/// The keys that every type has, and then the children.
void finish(Node& node, const WidgetSpec& spec, Fields& fields, Vec2 usualAnchor) {
    if (auto name = fields.text("name")) node.setName(std::move(*name));
    // An expression may give a fraction, so the result is rounded to a whole number.
    const auto toTag = [&](const Json& value) { return std::llround(toNumber(value, fields.variables())); };
    if (const auto tag = fields.read("tag", toTag)) node.setTag(*tag);
    if (const auto z = fields.integer("z")) node.setZ(*z);
    const auto leastText = fields.number("fitText");
    // readPlace() has to stand first in the condition: behind leastText it would be skipped for
    // every widget without "fitText", which would then get no place.
    if (!readPlace(fields, node, usualAnchor) && leastText) throw ContentError("\"fitText\" goes with \"fit\"");
    readLooks(fields, node);
    readTouch(fields, node);
    // Anything that reads a key, the type's make() included, must have run by now. The children
    // follow once the node has its size, since they are measured by it.
    fields.rejectOthers();
    if (leastText) node.keepTextsAtLeast(*leastText);
    buildChildren(node, spec);
}

std::unique_ptr<Node> buildWidget(const WidgetSpec& spec, Size parent) {
    if (spec.type == WidgetSpec::kRootType) return std::make_unique<Layout>(spec, parent);
    return spec.namingFaults([&] {
        const WidgetType& type = WidgetType::named(spec.type);
        Fields fields(spec.keys, variablesOf(spec, parent));
        std::unique_ptr<Node> node = type.make(fields);
        finish(*node, spec, fields, type.anchor);
        return node;
    });
}

void buildChildren(Node& node, const WidgetSpec& spec) {
    auto* list = dynamic_cast<ListView*>(&node);
    if (spec.item) {
        if (!list) throwUnknown("key", "item");
        // The model shares ownership of the item's spec, so it can go on making items after the
        // spec tree is gone. Each item is a new Layout for the size it is given.
        list->setItemModel([item = spec.item](Size view) { return std::make_unique<Layout>(*item, view); });
    }
    auto* pages = dynamic_cast<PageView*>(&node);
    auto* view = dynamic_cast<ScrollView*>(&node);
    for (const WidgetSpec& child : spec.children) {
        // Lists and page views take children through calls of their own, so they are tested before
        // the general scroll view. There the children go into the content and are measured by the
        // content's size, not the view's.
        if (list) {
            list->addItem(buildWidget(child, node.size()));
        } else if (pages) {
            pages->addPage(buildWidget(child, node.size()));
        } else {
            Node& parent = view ? view->content() : node;
            auto widget = buildWidget(child, parent.size());
            // Read before the call, as the widget may already be moved from when the other
            // argument is evaluated.
            const int z = widget->z();
            parent.addChild(std::move(widget), z);
        }
    }
}

}  // namespace

void buildRoot(Node& root, const WidgetSpec& spec, Size parent) {
    spec.namingFaults([&] {
        Fields fields(spec.keys, variablesOf(spec, parent));
        // The size comes first, because finish() needs it for fitting and for the children. A root
        // without one fills its parent.
        root.setSize(fields.size("size").value_or(parent));
        finish(root, spec, fields, anchor::kBottomLeft);
    });
}

}  // namespace engine
