#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/TextStyle.h"

namespace engine {

class Font;
class TextLayout;

/// Text in a TrueType face or a bitmap font (".fnt"), anchored at its middle. Its size is that of the text or its box.
/// A TrueType line is 1.2 times the font size high, and an outline adds nothing to the size.
class Label : public Node {
public:
    static constexpr float kDefaultFontSize = 22;

    Label();
    /// An empty or unknown font name gives the default face.
    explicit Label(std::string_view text, std::string_view font = {}, float fontSize = kDefaultFontSize);

    Label& setText(std::string_view text);
    Label& setText(std::integral auto number) { return setText(std::to_string(number)); }
    /// For names and comments written by players, where a missing glyph is no fault of ours.
    Label& setForeignText(std::string_view text);
    const std::string& text() const { return text_; }

    Label& setFont(std::string_view font);
    /// A bitmap font keeps its own size.
    Label& setFontSize(float size);
    Label& setOutline(Color color, float width);
    /// Wraps at the box's width. A height of 0 follows the text.
    Label& setBox(Size box);
    Label& setAlignment(HAlign horizontal, VAlign vertical = VAlign::Middle);
    /// Draws a longer text smaller so that it fits.
    Label& setMaxWidth(float width);

    float textWidth() const;
    int lineCount() const;
    /// The lines of each paragraph that the label wrapped, with neither the spaces they hang nor a newline.
    std::vector<std::u32string> wrappedLines() const;
    /// The size asked for, which a node above that keeps its texts at a least size may enlarge.
    float fontSize() const { return style_.fontSize; }
    /// How high its lines are drawn in its own space: less than the font's line where a long text is drawn smaller.
    float drawnLineHeight() const;
    /// How large its letters are drawn in its own space, by the same rule: a line is 1.2 sizes high, in a bitmap font
    /// too.
    float drawnFontSize() const;

    /// Whether a scale above it moved and its text waits for it to hold still to be fitted to its least size again.
    bool isRescaling() const { return isRescaling_; }

    /// A line-high box without width, in the label's own space, before the character of that index or after the last.
    Rect caretBox(size_t character) const;
    /// The index whose caret box is nearest to a point in the label's own space.
    size_t characterAt(Vec2 local) const;

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const Placement& placement) const override;
    void onSizeChanged() override;
    void onLeastTextSizeChanged(bool isMoving) override;
    void update(double seconds) override;

private:
    Label& replaceText(std::string_view text, bool foreign);
    Label& typeset();
    /// Typesets the text again at the least size that the scales above ask now, where that is another.
    void refit();
    void awaitUpdate();

    std::string text_;
    bool isForeign_ = false;
    bool reportsMissing_ = false;
    /// A scale above moved; the text is fitted to it once it holds still from one update to the next.
    bool isRescaling_ = false;
    bool hasRescaledSinceUpdate_ = false;
    TextStyle style_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    std::shared_ptr<const Font> font_;
    std::shared_ptr<const TextLayout> layout_;
};

}  // namespace engine
