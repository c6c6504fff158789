#include "playtest/Stillness.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <fmt/format.h>

#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextField.h"
#include "playtest/Widgets.h"

namespace playtest {

using namespace engine;

namespace {

/// A change smaller than this, in points, is rounding.
constexpr float kGrain = 0.25f;

float rounded(float value) {
    return std::round(value / kGrain) * kGrain;
}

Rect rounded(Rect box) {
    return {{rounded(box.origin.x), rounded(box.origin.y)}, {rounded(box.size.width), rounded(box.size.height)}};
}

std::string nameOf(const Node& node) {
    std::string path;
    for (const Node* step = &node; step && step->parent(); step = step->parent()) {
        const std::string& name = step->name().empty() ? className(*step) : step->name();
        path = path.empty() ? name : fmt::format("{}/{}", name, path);
    }
    return path;
}

/// What the node itself shows besides its place: a text, a picture, a filled share.
std::string shownBy(const Node& node) {
    if (const std::string* text = ownText(node)) return *text;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->texturePath();
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) return std::to_string(bar->percent());
    return {};
}

struct Walk {
    std::unordered_set<const Node*> looping;
    std::vector<const Node*> ending;
    struct Shown {
        const Node* node;
        const Node* frame;  // the nearest looping node at or above it, if any
    };
    std::vector<Shown> shown;

    void gatherLoops(const Node& node) {
        if (!node.isVisible()) return;
        if (const auto* layout = dynamic_cast<const Layout*>(&node)) {
            if (layout->isPlayingOnce()) ending.push_back(&node);
            for (const Node* widget : layout->loopingWidgets()) looping.insert(widget);
        }
        for (const Node* child : node.children()) gatherLoops(*child);
    }

    /// A node that loops moves, scales, turns, fades and plays frames without end, so of the node itself only its
    /// text is compared; everything inside it is, placed in its frame so that its motion does not count.
    void gather(const Node& node, const Node* frame = nullptr) {
        const bool loops = looping.contains(&node) || node.hasEndlessActions();
        // A loop may blink its node, so only a still node's visibility hides what lies inside it.
        if (!loops && !node.isVisible()) return;
        if (dynamic_cast<const ParticleSystem*>(&node)) return;
        if (const auto* armature = dynamic_cast<const Armature*>(&node)) {
            // Its bones move on their own; only a movement that ends keeps the screen from rest.
            if (armature->isPlayingOnce()) ending.push_back(&node);
            return;
        }
        shown.push_back({&node, loops ? &node : frame});
        // Its text counts; its caret blinks for as long as it is edited.
        if (dynamic_cast<const TextField*>(&node)) return;
        for (const Node* child : node.children()) gather(*child, loops ? &node : frame);
    }
};

}  // namespace

std::string Stillness::whatMoves(const Node& scene) {
    Walk walk;
    walk.gatherLoops(scene);
    walk.gather(scene);

    std::vector<Look> looks;
    looks.reserve(walk.shown.size());
    for (const auto [node, frame] : walk.shown) {
        if (frame == node) {
            // A loop may play frames too, so of the node itself only its text counts.
            const std::string* text = ownText(*node);
            looks.push_back({node, {}, 0, text ? *text : std::string()});
            continue;
        }
        const Rect box =
            frame ? (frame->worldTransform().inverse() * node->worldTransform()).apply(Rect{{}, node->size()})
                  : node->worldBox();
        looks.push_back({node, rounded(box), rounded(node->opacity()), shownBy(*node)});
    }
    std::swap(looks, looks_);

    if (!walk.ending.empty()) return nameOf(*walk.ending.front()) + " is still playing";
    if (game::MyApp::exists() && game::app().hasGuide() && game::guideManager().isStepDue())
        return "a tutorial step is due";
    // The earlier looks may name nodes that are gone, so only the present ones are read.
    const auto [now, before] = std::ranges::mismatch(looks_, looks);
    if (now != looks_.end()) return nameOf(*now->node) + " is changing";
    return before == looks.end() ? "" : "a widget has gone";
}

}  // namespace playtest
