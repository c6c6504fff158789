/*
 * Queues scene changes, applies them together in step, and draws the running scene, with a
 * coloured veil over it during a fade. The stack owns the scenes and running_ points at its top
 * once the queue is applied, while a transition owns the popped ones until its fade ends. New
 * touches, the wheel and the back key reach a scene only when no change is waiting or fading.
 */
#include "engine/scene/Director.h"

#include <cmath>

#include "engine/scene/ActionRecipe.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Keyboard.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

Director::Director(Size screen)
    : screen_(screen),
      assets_(std::make_unique<AssetCache>()),
      keyboard_(std::make_unique<Keyboard>()),
      stage_(std::make_unique<Stage>()),
      touches_(std::make_unique<TouchDispatcher>()) {}

Director::~Director() {
    // Done here, while touches_ and stage_ still exist, because the scenes are dismissed and
    // discarded through them.
    removeAllScenes();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Fade fade) {
    changes_.push_back({true, std::move(scene), fade});
}

void Director::pushScene(std::unique_ptr<Scene> scene, Fade fade) {
    changes_.push_back({false, std::move(scene), fade});
}

void Director::popScene() {
    changes_.push_back({true, nullptr, {}});
}

bool Director::isInTransition() const {
    return !changes_.empty() || transition_;
}

void Director::quit() {
    hasQuit_ = true;
}

void Director::removeAllScenes() {
    touches_->cancel();
    if (running_) Stage::dismiss(*running_);
    running_ = nullptr;
    transition_.reset();
    changes_.clear();
    for (; !stack_.empty(); stack_.pop_back()) stage_->discard(std::move(stack_.back()));
    stage_->destroyDiscarded();
}

void Director::touch(TouchPhase phase, Vec2 point) {
    noteInput();
    switch (phase) {
        case TouchPhase::Began:
            if (!running_ || isInTransition()) return;
            if (const auto* receiver = keyboard_->receiver(); receiver && !receiver->inputBox().contains(point)) {
                keyboard_->dismiss();
            }
            return touches_->begin(*running_, point);
        case TouchPhase::Moved: return isInTransition() ? void() : touches_->move(point);
        // A touch that ends during a transition is cancelled, so it cannot count as a tap on a
        // scene that is leaving.
        case TouchPhase::Ended: return isInTransition() ? touches_->cancel() : touches_->end(point);
        case TouchPhase::Cancelled: return touches_->cancel();
    }
}

void Director::turnWheel(Vec2 point, Vec2 steps) {
    noteInput();
    if (running_ && !isInTransition()) TouchDispatcher::turnWheel(*running_, point, steps);
}

void Director::pressBackKey() {
    noteInput();
    if (!keyboard_->dismiss() && running_ && !isInTransition()) TouchDispatcher::pressBackKey(*running_);
}

void Director::step(double seconds) {
    stage_->advance(seconds);
    // Runs before applyChanges, so a fade that starts in this step is first drawn with no time
    // elapsed, and a change queued as a scene finishes entering still takes effect in this step.
    advanceTransition(seconds);
    applyChanges();
    keyboard_->dismissUnseen();
    stage_->destroyDiscarded();
}

void Director::advanceTransition(double seconds) {
    if (!transition_) return;
    stage_->setDirty(true);
    transition_->elapsed += seconds;
    if (!hasReached(transition_->elapsed, transition_->fade.duration)) return;
    transition_.reset();
    Stage::announceEntered(*running_);
}

void Director::applyChanges() {
    if (changes_.empty()) return;
    touches_->cancel();

    Transition next{.outgoing = running_};
    // The queue is emptied first, so whatever the callbacks below ask for waits for the next step.
    // The last change decides the fade: a replacement with a one-second fade followed by a pop in
    // the same frame gives no fade at all.
    for (Change& change : std::exchange(changes_, {})) {
        if (change.pops && !stack_.empty()) {
            next.dropped.push_back(std::move(stack_.back()));
            stack_.pop_back();
        }
        if (change.incoming) stack_.push_back(std::move(change.incoming));
        next.fade = change.fade;
    }
    Scene* incoming = stack_.empty() ? nullptr : stack_.back().get();
    // A push and a pop in one frame leave the same scene on top; the pushed one is destroyed with
    // `next`, never having been presented.
    if (incoming == running_) return;

    if (running_) Stage::dismiss(*running_);
    for (const auto& scene : next.dropped) Stage::retire(*scene);
    running_ = incoming;
    transition_.reset();
    if (!incoming) return quit();

    // Moving `next` keeps the popped scenes alive, which `outgoing` may point into, until the fade
    // ends. Only a positive duration gets here, so draw can divide by it.
    if (next.fade.duration > 0) transition_ = std::move(next);
    stage_->present(*incoming);
    if (!transition_) Stage::announceEntered(*incoming);
}

std::optional<double> Director::timeToNextStep() const {
    return isInTransition() ? 0 : stage_->timeToNextStep();
}

std::optional<Pace> Director::pace() const {
    return isInTransition() ? Pace::EveryFrame : stage_->pace();
}

bool Director::needsDrawing() const {
    if (!stage_->isDirty()) return false;
    if (heardInput_ || isInTransition() || stage_->sampledAmbient()) return true;
    // When this says no, the stage stays dirty, so the change is still drawn later.
    return stage_->pace() != Pace::Ambient;
}

void Director::draw(Canvas& canvas) {
    ++drawCount_;
    heardInput_ = false;
    stage_->setDirty(false);
    const double progress = transition_ ? transition_->elapsed / transition_->fade.duration : 1;
    const Scene* shown = progress < 0.5 ? transition_->outgoing : running_;
    prepare(canvas, shown);
    if (shown) Renderer(canvas).draw(*shown);
    if (!transition_) return;
    Color veil = transition_->fade.color;
    // The veil is opaque at half time, just when the scenes swap: a progress of 0.25 or 0.75 gives
    // an alpha of 128, 0.5 gives 255, and both ends give 0.
    veil.a = static_cast<uint8_t>(std::lround(255 * (1 - std::abs(2 * progress - 1))));
    canvas.fillRect({{}, screen_}, {.tint = veil});
}

void Director::prepare(Canvas& canvas, const Scene* shown) {
    // While the fade hides the outgoing scene, the incoming one gets ready behind it.
    const Scene* coming = running_ != shown ? running_ : nullptr;
    const uint64_t generation = stage_->contentGeneration();
    const bool changed = generation != preparedGeneration_ || shown != preparedShown_ || coming != preparedComing_;
    preparedGeneration_ = generation;
    preparedShown_ = shown;
    preparedComing_ = coming;
    // Asked even when nothing changed, since the canvas may want the walk for its own reasons.
    if (!canvas.beginPreparing(changed)) return;
    for (const Scene* scene : {shown, coming}) {
        if (scene) Renderer(canvas).draw(*scene);
    }
    canvas.endPreparing();
}

void purgeCaches() {
    assets().clear();
}

}  // namespace engine
