/*
 * Builds a widget tree from a layout spec and runs its named timelines on frame timers. play makes
 * a Playback, hangs its timer on a node and keeps it in playing_ under the timeline's name, one
 * for each name. A timeline that ends leaves its entry there with a cancelled timer, so the
 * queries ask the timer and not just the map.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/scene/ActionRecipe.h"
#include "engine/scene/Handler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LoopPacing.h"
#include "engine/scene/Stage.h"
#include "engine/ui/layout/Timeline.h"
#include "engine/ui/layout/TimelineSet.h"
#include "engine/ui/layout/WidgetBuilder.h"
#include "engine/ui/layout/WidgetSpec.h"

namespace engine {
namespace {

// A node counts as holding itself, and a null node is held by nothing.
bool holds(const Node& holder, const Node* node) {
    for (; node; node = node->parent()) {
        if (node == &holder) return true;
    }
    return false;
}

/// The nearest node within `root` that is or holds every one of `nodes`; the root when they are none.
Node& holderOf(const std::vector<Node*>& nodes, Node& root) {
    if (nodes.empty() || !holds(root, nodes.front())) return root;
    // Climbs from the first node until the holder covers the others too: for two children of one
    // panel that is the panel.
    Node* holder = nodes.front();
    for (const Node* node : nodes) {
        while (holder != &root && !holds(*holder, node)) holder = holder->parent();
    }
    return *holder;
}

}  // namespace

struct Layout::Playback {
    Playback(Timeline timeline, Callback onEnd) : timeline(std::move(timeline)), onEnd(std::move(onEnd)) {}
    Playback(const Playback&) = delete;
    // The frame callback has only a bare reference to this object, so the timer must not outlive
    // it.
    ~Playback() { timer.cancel(); }

    Timeline timeline;
    Callback onEnd;
    double elapsed = 0;
    Ticket timer;
    /// For a looping one, and the time since it was last shown.
    std::optional<LoopPacing> pacing;
    double unshown = 0;
};

Layout::Layout() = default;

Layout::Layout(std::string_view path) : Layout(path, screenSize()) {}

Layout::Layout(std::string_view path, Size parent) {
    const auto root = loadLayoutSpec(path);
    if (!root) return;
    try {
        build(*root, parent);
    } catch (const ContentError& error) {
        writeLog(LogKind::Error, error.what());
        // Drops the widgets built before the error, so that no half-made layout stays.
        removeAllChildren();
    }
}

Layout::Layout(const WidgetSpec& root, Size parent) {
    build(root, parent);
}

Layout::Layout(const Layout& other) : Node(other) {
    if (!other.timelines_) return;
    timelines_ = other.timelines_->freshCopy();
    // The children have yet to be copied.
    after(0, [this] { autoplay(); });
}

std::unique_ptr<Node> Layout::cloneSelf() const {
    return std::unique_ptr<Node>(new Layout(*this));
}

void Layout::build(const WidgetSpec& root, Size parent) {
    // The widgets come first, because autoplay binds timelines to them.
    buildRoot(*this, root, parent);
    if (!root.timelines) return;
    timelines_ = std::make_shared<TimelineSet>(root.timelines);
    autoplay();
}

// Needs timelines_ to be set; both callers see to that.
void Layout::autoplay() {
    for (const std::string& name : timelines_->autoplayed()) play(name);
}

void Layout::play(std::string_view timeline, Callback onEnd) {
    if (!hasTimeline(timeline)) {
        reportMissing("timeline", timeline);
        // A screen that waits for the end must not hang.
        if (onEnd) after(0, std::move(onEnd));
        return;
    }
    auto playback = std::make_shared<Playback>(Timeline(*timelines_, timeline, *this), std::move(onEnd));
    // A looping timeline is an ambient loop, sampled only while what it moves is shown: it runs on the nearest node
    // that holds all of that.
    const bool loops = playback->timeline.loops();
    Node& runner = loops ? holderOf(playback->timeline.widgets(), *this) : *this;
    if (loops) playback->pacing.emplace();
    playback->timer = runner.everyFrame(
        [this, &playback = *playback](double seconds) {
            // Time counts on even when a frame is not shown, so a paced loop skips ahead instead
            // of slowing down. After three skipped frames of 0.02 seconds, a fourth that is shown
            // reports 0.08 to the pacing.
            playback.elapsed += seconds;
            if (playback.pacing) {
                playback.unshown += seconds;
                if (Stage::current().pacesSlowLoops() && !playback.pacing->isDue(playback.unshown)) return;
                playback.timeline.show(playback.elapsed);
                playback.pacing->showed(playback.timeline.widgets(), std::exchange(playback.unshown, 0));
            } else if (playback.elapsed < playback.timeline.duration()) {
                playback.timeline.show(playback.elapsed);
            } else {
                end(playback);
            }
        },
        loops ? Pace::Ambient : Pace::EveryFrame);
    playback->timeline.show(0);
    // Emplace would leave an existing entry in place, so the old playback has to go first. Its
    // callback goes with it, uncalled.
    stop(timeline);
    playing_.emplace(timeline, std::move(playback));
}

// Shows the exact last frame, even if the clock has run past it: at 1.02 seconds a timeline of 1
// second is shown at 1. The timer is cancelled first, so the callback finds the timeline over. The
// callback may play the same timeline again and so destroy this playback, which is why it is moved
// out and nothing touches the playback afterwards.
void Layout::end(Playback& playback) {
    playback.timer.cancel();
    playback.timeline.show(playback.timeline.duration());
    callHandler(std::exchange(playback.onEnd, {}));
}

void Layout::stop(std::string_view timeline) {
    if (const auto found = playing_.find(timeline); found != playing_.end()) playing_.erase(found);
}

Action Layout::timeline(std::string_view timeline) {
    // A missing timeline gives an action of no length. The duration is taken when the action is
    // made, not when it runs.
    const double duration = hasTimeline(timeline) ? Timeline(*timelines_, timeline, *this).duration() : 0;
    return act::custom(duration, [self = Weak<Layout>(this), name = std::string(timeline)](Node&) -> ActionStep {
        // Refers to this one run: if the timeline is stopped or started again meanwhile, the
        // pointer expires and the action does not end the newer run.
        std::weak_ptr<Playback> started;
        if (self) {
            self->play(name);
            if (self->isPlaying(name)) started = self->playing_.at(name);
        }
        // The action's clock may be a frame ahead of the layout's, and what follows it must find the timeline over.
        return [self, started](Node&, float progress) {
            const auto playback = started.lock();
            const bool running = self && playback && playback->timer.isActive();
            if (progress == 1 && running && !playback->timeline.loops()) self->end(*playback);
        };
    });
}

bool Layout::hasTimeline(std::string_view timeline) const {
    return timelines_ && timelines_->contains(timeline);
}

bool Layout::isPlaying(std::string_view timeline) const {
    const auto found = playing_.find(timeline);
    return found != playing_.end() && found->second->timer.isActive();
}

bool Layout::isPlayingOnce() const {
    return std::ranges::any_of(
        playing_, [](const auto& entry) { return entry.second->timer.isActive() && !entry.second->timeline.loops(); });
}

// A widget moved by two looping timelines is listed twice.
std::vector<Node*> Layout::loopingWidgets() const {
    std::vector<Node*> widgets;
    for (const auto& [name, playback] : playing_) {
        if (!playback->timer.isActive() || !playback->timeline.loops()) continue;
        std::ranges::copy(playback->timeline.widgets(), std::back_inserter(widgets));
    }
    return widgets;
}

}  // namespace engine
