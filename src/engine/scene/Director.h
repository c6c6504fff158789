#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Current.h"
#include "engine/scene/Scene.h"

namespace engine {

class AssetCache;
class Keyboard;
class TouchDispatcher;

/// A fade out to a colour and in again; no transition when it takes no time.
struct Fade {
    double duration = 0;
    Color color = Color::black();
};

/// Keeps the scene stack. The changes asked for in one frame take effect together at its end.
class Director : public Current<Director> {
public:
    explicit Director(Size screen);
    ~Director();

    /// Replaces the top scene, or starts the first.
    void replaceScene(std::unique_ptr<Scene> scene, Fade fade = {});
    void pushScene(std::unique_ptr<Scene> scene, Fade fade = {});
    /// Popping the last scene quits.
    void popScene();

    /// The scene that has entered last. From the start of a fade that is the incoming one. Null before the first frame.
    Scene* runningScene() const { return running_; }
    /// Whether a scene change is waiting or fading; no touch is delivered meanwhile.
    bool isInTransition() const;

    /// Ends the frame loop.
    void quit();
    bool hasQuit() const { return hasQuit_; }
    /// Exits and destroys every scene now, for an owner whose services must outlive them. Not from a callback.
    void removeAllScenes();

    Size screenSize() const { return screen_; }
    /// What a host paints beside the screen where its display has another shape.
    Color bands() const { return bands_; }
    void setBands(Color color) { bands_ = color; }
    Keyboard& keyboard() { return *keyboard_; }

    // What the host calls. Points are in scene coordinates.

    void touch(TouchPhase phase, Vec2 point);
    void turnWheel(Vec2 point, Vec2 steps);
    /// Ends the editing of a text, or else goes to the back key handlers.
    void pressBackKey();

    /// One frame: timers, actions, scene changes and destruction.
    void step(double seconds);
    /// How long nothing will happen without input; nothing when that is for ever.
    std::optional<double> timeToNextStep() const;
    /// What keeps the frame loop awake: work at every frame (a transition among it), ambient loops only, or nothing
    /// but timers.
    std::optional<Pace> pace() const;
    /// Whether the picture has changed since it was last drawn, and is to be drawn now. Where only ambient loops
    /// run, what changed in a frame that did not sample them (a timer's tick) waits for their next sample, a thirtieth
    /// of a second at most, so that such a screen draws no more than the ambient pace; input, work at every frame and
    /// a transition are drawn at once.
    bool needsDrawing() const;
    /// Input was heard: what it changes is drawn in this frame.
    void noteInput() { heardInput_ = true; }
    void draw(Canvas& canvas);
    /// How many frames have been drawn.
    uint64_t drawCount() const { return drawCount_; }

private:
    struct Change {
        bool pops = false;
        std::unique_ptr<Scene> incoming;
        Fade fade;
    };
    struct Transition {
        Fade fade;
        double elapsed = 0;
        /// Off the stage already, and shown as it was until the colour hides it.
        Scene* outgoing = nullptr;
        std::vector<std::unique_ptr<Scene>> dropped;
    };

    void applyChanges();
    void advanceTransition(double seconds);
    /// Runs the canvas's preparing walk over what may be shown next, when it may have changed.
    void prepare(Canvas& canvas, const Scene* shown);

    Size screen_;
    Color bands_ = Color::black();
    std::unique_ptr<AssetCache> assets_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<Change> changes_;
    std::optional<Transition> transition_;
    Scene* running_ = nullptr;
    bool hasQuit_ = false;
    /// Whether input was heard since the last drawing.
    bool heardInput_ = false;
    uint64_t drawCount_ = 0;
    /// What the last preparing walk covered.
    uint64_t preparedGeneration_ = 0;
    const Scene* preparedShown_ = nullptr;
    const Scene* preparedComing_ = nullptr;
};

inline Director& director() {
    return Director::current();
}

/// Drops the cached textures, sheets and armature data. What live nodes use stays with them.
void purgeCaches();

}  // namespace engine
