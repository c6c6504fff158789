// What is on screen.

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/LineBreaks.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ProgressBar.h"
#include "playtest/Commands.h"
#include "playtest/Widgets.h"

namespace playtest {

namespace {

using engine::Node;

/// Waits until what `read` makes of the target is `wanted`.
void expect(Harness& harness, const Target& target, const std::string& wanted, std::string (*read)(const Node&)) {
    // The lambda returns what is still wrong, and an empty text ends the wait. The node is looked
    // up again on each call, so a widget that is replaced while waiting is read in its new form
    // and no pointer to it is kept. A Failure thrown by `read` is not caught here.
    harness.waitUntil([&]() -> std::string {
        const Node* node = harness.find(target);
        if (!node) return target.path() + " is not on screen";
        const std::string found = read(*node);
        return found == wanted ? "" : fmt::format("{} is {}", target.path(), quote(found));
    });
}

// The dynamic cast also accepts classes derived from Widget. Any other class is a Failure rather
// than a null, so the readers below can use the reference without a check.
template <class Widget>
const Widget& as(const Node& node) {
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) return *widget;
    throw Failure("that cannot be asked of a {}", className(node));
}

// A node that holds no text is a Failure and does not count as an empty text, so comparing it with
// "" does not pass.
std::string textOf(const Node& node) {
    if (auto text = shownText(node)) return *text;
    throw Failure("{} holds no text", node.name());
}

// The folder is dropped: a texture at "ui/icons/sword.png" is compared as "sword.png".
std::string pictureOf(const Node& node) {
    return std::filesystem::path(as<engine::Sprite>(node).texturePath()).filename();
}

// The number is rounded to a whole one before it becomes text, so a bar at 49.7 matches "50" but
// not "49.7".
std::string percentOf(const Node& node) {
    return fmt::format("{:.0f}", as<engine::ProgressBar>(node).percent());
}

std::string ability(const Node& node) {
    return isDisabled(node) ? "disabled" : "enabled";
}

std::string selection(const Node& node) {
    return as<engine::CheckBox>(node).isSelected() ? "selected" : "unselected";
}

// Whatever grey mode the sprite has, other than None, counts as grey.
std::string greyness(const Node& node) {
    return as<engine::Sprite>(node).grey() == engine::Grey::None ? "coloured" : "grey";
}

/// A command of the form "picture TARGET VALUE".
Commands::Command comparing(std::string (*read)(const Node&)) {
    // The target is taken in a statement of its own because both calls consume the same arguments,
    // and the target stands first.
    return [read](Harness& harness, Arguments& arguments) {
        const Target target = arguments.target();
        expect(harness, target, arguments.text(), read);
    };
}

// The word does two jobs: it picks the reader, and it is the result expected from it. "is TARGET
// grey" picks greyness and waits until that returns "grey". Each word in the map must therefore be
// spelled exactly as its reader returns it, or the wait can never be met.
void is(Harness& harness, Arguments& arguments) {
    static const std::map<std::string, std::string (*)(const Node&)> readers{
        {"enabled", ability},      {"disabled", ability}, {"selected", selection},
        {"unselected", selection}, {"grey", greyness},    {"coloured", greyness}};
    const Target target = arguments.target();
    const auto reader = readers.find(arguments.text());
    // An unknown word fails at once, before any waiting.
    if (reader == readers.end()) throw Failure("a widget is enabled, disabled, selected, unselected, grey or coloured");
    expect(harness, target, reader->first, reader->second);
}

// Without a text it is enough that the target appears; with one, the text shown must also equal it
// exactly.
void see(Harness& harness, Arguments& arguments) {
    const Target target = arguments.target();
    if (arguments.empty()) {
        harness.waitFor(target);
    } else {
        expect(harness, target, arguments.text(), textOf);
    }
}

// Waits for the target to leave. It is met at once by a target that is not there to begin with.
void gone(Harness& harness, Arguments& arguments) {
    const Target target = arguments.target();
    harness.waitUntil([&] { return harness.find(target) ? "it is still on screen" : ""; });
}

// Unlike gone, this looks once and does not wait, so a target that is just about to leave still
// fails.
void absent(Harness& harness, Arguments& arguments) {
    if (harness.find(arguments.target())) throw Failure("it is on screen");
}

void count(Harness& harness, Arguments& arguments) {
    const Target target = arguments.target();
    const int wanted = arguments.integer();
    // The whole scene is searched on each try, so widgets that come or go while waiting are
    // counted. std::ssize gives a signed number, which compares cleanly with the int.
    harness.waitUntil([&] {
        const auto found = std::ssize(target.findAll(harness.scene()));
        return found == wanted ? "" : fmt::format("{} are on screen", found);
    });
}

/// The design's least size for text.
constexpr float kSmallestText = 16;

// Walks the tree depth first and adds one entry to `found` for each offending label. An excused
// name spares only that node, not its children.
void collectSmallText(const Node& node, const std::set<std::string, std::less<>>& excused,
                      std::vector<std::string>& found) {
    // A hidden node hides its children as well, so the whole branch is left out.
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node);
        label && !label->text().empty() && !excused.contains(node.name())) {
        const engine::Transform world = node.worldTransform();
        // The length of the (c, d) column of the world transform is the vertical scale, whatever
        // the rotation. A font drawn at 20 under a parent scaled to 0.7 comes out at 14 and is
        // reported.
        const float size = label->drawnFontSize() * std::hypot(world.c, world.d);
        // The 0.05 matches the one decimal of the report: 15.96 would print as 16.0 and passes,
        // while 15.9 is reported.
        if (size + 0.05f < kSmallestText && isOnScreen(node)) {
            found.push_back(fmt::format("{} {} at {:.1f}", node.name().empty() ? className(node) : node.name(),
                                        quote(label->text()), size));
        }
    }
    for (const Node* child : node.children()) collectSmallText(*child, excused, found);
}

/// A wrapped line of one letter, such as "力？", reads as a stray character.
void collectLonelyCharacters(const Node& node, std::vector<std::string>& found) {
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && isOnScreen(node)) {
        for (const std::u32string& line : label->wrappedLines()) {
            // Only letters are counted, so "力？" has one and is reported, while a line of
            // punctuation alone has none and is passed over.
            if (std::ranges::count_if(line, engine::isLetter) != 1) continue;
            found.push_back(fmt::format("{} {} has the line {}", node.name().empty() ? className(node) : node.name(),
                                        quote(label->text()), quote(engine::encodeUtf8(line))));
        }
    }
    for (const Node* child : node.children()) collectLonelyCharacters(*child, found);
}

/// "legible [NAME]...": the names are of texts whose size is prescribed rather than ours.
void legible(Harness& harness, Arguments& arguments) {
    // Names are matched whole. They excuse a text from the size check only; the check for lonely
    // characters below takes no names.
    std::set<std::string, std::less<>> excused;
    while (!arguments.empty()) excused.emplace(arguments.word());
    std::vector<std::string> found;
    collectSmallText(harness.scene(), excused, found);
    // Small text ends the command here, so lonely characters are reported only once no small text
    // is left. `found` is therefore still empty when the second walk fills it.
    if (!found.empty()) throw Failure("text under {} points: {}", kSmallestText, fmt::join(found, "; "));
    collectLonelyCharacters(harness.scene(), found);
    if (!found.empty()) throw Failure("a line of one character: {}", fmt::join(found, "; "));
}

}  // namespace

void addCheckCommands(Commands& commands) {
    commands.add("see", see);
    commands.add("gone", gone);
    commands.add("absent", absent);
    commands.add("count", count);
    commands.add("legible", legible);
    commands.add("is", is);
    commands.add("picture", comparing(pictureOf));
    commands.add("percent", comparing(percentOf));
}

}  // namespace playtest
