#pragma once

#include <SDL.h>

#include "engine/host/Viewport.h"

namespace engine {

class Director;
class Keyboard;

/// Turns a window's events into touches, wheel steps, the back key and typing.
class SdlInput {
public:
    /// The viewport is in window units, which a dense display makes larger than pixels.
    void deliver(const SDL_Event& event, const Viewport& viewport, Director& director);
    /// Keeps the input method on, and beside the caret, while something has the keyboard.
    void followFocus(const Viewport& viewport, const Keyboard& keyboard);

private:
    void deliverKey(const SDL_KeyboardEvent& event, Director& director) const;
    void compose(const char* text, Keyboard& keyboard);

    Rect caret_;
    bool isComposing_ = false;
};

}  // namespace engine
