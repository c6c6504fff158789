#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// Text that the player edits. A tap gives it the keyboard; Return or a touch elsewhere ends the editing.
/// Its own picture, which may be left out, is the background.
class TextField : public Sprite {
public:
    TextField();
    explicit TextField(Size size);

    /// Calls no handler.
    TextField& setText(std::string_view text);
    const std::string& text() const;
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
    bool isEditing() const;

    /// After each edit by the player.
    TextField& onChange(std::function<void(const std::string& text)> handler);
    /// When the editing ends.
    TextField& onReturn(std::function<void(const std::string& text)> handler);
};

}  // namespace engine
