/*
 * Maps SDL events to calls on the director and its keyboard, turning pointer positions from window
 * units into scene units first. One event at a time goes through deliver, while followFocus
 * switches text input by whether the keyboard has a receiver and moves the input rectangle with
 * its caret. The two share isComposing_: a composition with text sets it, and deliverKey drops key
 * presses while it is set. Typed text, an empty composition or the loss of the receiver clears it.
 */
#include "engine/host/sdl/SdlInput.h"

#include "engine/host/sdl/Sdl.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"

namespace engine {
namespace {

std::optional<EditKey> editKeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Return;
        default: return std::nullopt;
    }
}

void deliverButton(const SDL_MouseButtonEvent& event, const Viewport& viewport, Director& director) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = viewport.toScene(Vec2(event.x, event.y));
    // A release counts wherever it falls, so that a touch begun in the scene still ends when the
    // button goes up over a band.
    if (event.state == SDL_RELEASED) {
        director.touch(TouchPhase::Ended, point);
    } else if (Rect{{}, viewport.scene()}.contains(point)) {
        director.touch(TouchPhase::Began, point);
    }
}

// Like a press, a turn over a band beside the scene is no one's.
void deliverWheel(const SDL_MouseWheelEvent& event, const Viewport& viewport, Director& director) {
    const Vec2 point = viewport.toScene(Vec2(event.mouseX, event.mouseY));
    if (Rect{{}, viewport.scene()}.contains(point)) director.turnWheel(point, {event.preciseX, event.preciseY});
}

}  // namespace

void SdlInput::deliver(const SDL_Event& event, const Viewport& viewport, Director& director) {
    switch (event.type) {
        case SDL_QUIT: return director.quit();
        case SDL_WINDOWEVENT:
            // The release may go to another window once focus is lost, so the touch is cancelled
            // here; the position passed is just a default.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) director.touch(TouchPhase::Cancelled, {});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return deliverButton(event.button, viewport, director);
        case SDL_MOUSEMOTION:
            return director.touch(TouchPhase::Moved, viewport.toScene(Vec2(event.motion.x, event.motion.y)));
        case SDL_MOUSEWHEEL: return deliverWheel(event.wheel, viewport, director);
        case SDL_KEYDOWN: return deliverKey(event.key, director);
        case SDL_TEXTINPUT: isComposing_ = false; return director.keyboard().type(event.text.text);
        case SDL_TEXTEDITING: return compose(event.edit.text, director.keyboard());
        // SDL leaves this text to the receiver of the event to free; the temporary pointer holds
        // it until compose has returned.
        case SDL_TEXTEDITING_EXT: return compose(SdlPointer<char>(event.editExt.text).get(), director.keyboard());
        default: return;
    }
}

void SdlInput::compose(const char* text, Keyboard& keyboard) {
    isComposing_ = *text != '\0';
    keyboard.compose(text);
}

void SdlInput::deliverKey(const SDL_KeyboardEvent& event, Director& director) const {
    if (isComposing_) return;  // the keys belong to the input method
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // A held key goes back once, while the editing keys below repeat as long as they are held.
        if (!event.repeat) director.pressBackKey();
    } else if (const auto key = editKeyFor(code)) {
        director.keyboard().press(*key);
    } else if (code == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) && director.keyboard().receiver()) {
        if (const SdlPointer<char> pasted{SDL_GetClipboardText()}) director.keyboard().type(pasted.get());
    }
}

void SdlInput::followFocus(const Viewport& viewport, const Keyboard& keyboard) {
    const TextReceiver* receiver = keyboard.receiver();
    if (!receiver) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        isComposing_ = false;
        // Forgotten so that the next receiver's caret is reported again, even at the same place.
        caret_ = {};
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Rect caret = viewport.toOutput(receiver->caretBox());
    // Stores the new caret and compares the old one in a single step, so an unmoved caret makes no
    // call to SDL.
    if (std::exchange(caret_, caret) == caret) return;
    const SDL_Rect place{static_cast<int>(caret.origin.x), static_cast<int>(caret.origin.y), 1,
                         static_cast<int>(caret.size.height)};
    SDL_SetTextInputRect(&place);
}

}  // namespace engine
