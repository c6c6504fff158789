#pragma once

#include <memory>

#include "engine/base/Current.h"
#include "engine/scene/Scene.h"

namespace engine {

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
    void popScene();

    /// The scene that has entered last. From the start of a fade that is the incoming one. Null before the first frame.
    Scene* runningScene() const;
    /// Whether a scene change is waiting or fading; no touch is delivered meanwhile.
    bool isInTransition() const;

    /// Ends the frame loop.
    void quit();
    bool hasQuit() const;
};

inline Director& director() {
    return Director::current();
}

/// Drops the cached textures, sheets and armature data. What live nodes use stays with them.
void purgeCaches();

}  // namespace engine
