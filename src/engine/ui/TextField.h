#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Keyboard.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBuffer.h"

namespace engine {

/// Text that the player edits. A tap gives it the keyboard; Return or a touch elsewhere ends the editing.
/// Its own picture, which may be left out, is the background.
class TextField : public Sprite, private TextReceiver {
public:
    TextField();
    explicit TextField(Size size);

    /// Calls no handler.
    TextField& setText(std::string_view text);
    const std::string& text() const { return buffer_.text(); }
    /// Shown dimmed while there is no text.
    TextField& setPlaceholder(std::string_view text);
    /// The most characters that can be typed; 0 for no limit.
    TextField& setMaxLength(int characters);
    /// Wraps the text from the top of the box, instead of keeping it on one line.
    TextField& setMultiline(bool multiline);
    TextField& setFont(std::string_view font);
    TextField& setFontSize(float size);
    TextField& setTextColor(Color color);
    /// For a single line.
    TextField& setAlignment(HAlign alignment);
    /// The margin between the edges and the text.
    TextField& setInset(float inset);

    void beginEditing();
    void endEditing();
    bool isEditing() const { return focus_.isActive(); }

    /// After each edit by the player.
    TextField& onChange(std::function<void(const std::string& text)> handler);
    /// When the editing ends.
    TextField& onReturn(std::function<void(const std::string& text)> handler);

protected:
    TextField(const TextField& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override;
    void onLeastTextSizeChanged(bool isMoving) override;
    void update(double seconds) override;
    void onPressPhase(TouchPhase phase, const Touch& touch, bool inside) override;
    void onTapped() override { beginEditing(); }
    void onExit() override { dropFocus(); }

private:
    struct Style {
        std::string font;
        float fontSize = Label::kDefaultFontSize;
        Color color;
        HAlign alignment = HAlign::Left;
        float inset = 8;
        bool multiline = false;
    };

    void onTextInput(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onEditKey(EditKey key) override;
    void onFocusLost() override;
    bool isShown() const override { return isShowing(); }
    Rect inputBox() const override { return worldBox(); }
    Rect caretBox() const override { return caret_.worldBox(); }

    void dropFocus();
    void afterEdit(const std::string& before);
    TextField& restyle();
    TextField& refresh();
    Vec2 textOrigin(const Rect& caret) const;

    Node& window_ = addPart<Node>(0);
    Label& hint_ = window_.add<Label>();
    Label& label_ = window_.add<Label>();
    Node& underline_ = window_.add<ColorLayer>();
    Node& caret_ = window_.add<ColorLayer>();
    Style style_;
    EditBuffer buffer_;
    Subscription focus_;
    Ticket blinking_;
    std::function<void(const std::string&)> onChange_;
    std::function<void(const std::string&)> onReturn_;
};

}  // namespace engine
