#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Subscription.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

/// Something that text can be typed into.
class TextReceiver {
public:
    /// Finished text, typed or pasted. It replaces any composition.
    virtual void onTextInput(std::string_view text) = 0;
    /// What the input method is still composing; empty when it has given up.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onEditKey(EditKey key) = 0;
    /// The keyboard was taken away: by another receiver, the back key or a touch outside the input box.
    virtual void onFocusLost() = 0;
    /// False once the player can no longer see it, which takes the focus away.
    virtual bool isShown() const = 0;

    /// In scene coordinates: where a touch keeps the focus, and where the input method shows its candidates.
    virtual Rect inputBox() const = 0;
    virtual Rect caretBox() const = 0;

protected:
    ~TextReceiver() = default;
};

/// Routes typing to the one receiver that has the focus.
class Keyboard {
public:
    /// `heard` is told of each key or text given, whether or not anybody has the focus.
    explicit Keyboard(std::function<void()> heard = {}) : heard_(std::move(heard)) {}

    /// The receiver has the focus until the subscription ends, which it is not told of, or until it loses it.
    Subscription focus(TextReceiver& receiver);
    /// Takes the focus away. False when nobody had it.
    bool dismiss();
    /// Null when nobody has the focus.
    TextReceiver* receiver() const;
    /// Takes the focus from a receiver that is no longer shown.
    void dismissUnseen();

    void type(std::string_view text);
    void compose(std::string_view text);
    void press(EditKey key);

private:
    void hear() const {
        if (heard_) heard_();
    }

    std::function<void()> heard_;
    std::shared_ptr<Registration> focus_;
    TextReceiver* receiver_ = nullptr;
};

}  // namespace engine
