/*
 * Turns the keys of one layout widget into an engine node. WidgetType::named finds the table row
 * for a type, and that row's make function builds the node from a Fields reader. The makers share
 * the helpers above them for pictures, text, bars and scrolling views, and an optional key that is
 * absent mostly leaves the node's own default alone. Fields also carries the parent size that
 * sizes are measured against, so a maker that swaps in its own size has to put the old one back
 * before it returns.
 */
#include "engine/ui/layout/WidgetType.h"

#include <algorithm>

#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/content/Fields.h"
#include "engine/scene/content/Palette.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// Any one of these among a button's keys is enough to have the title's text keys read.
constexpr const char* kTextKeys[] = {"text", "font", "fontSize", "textColor", "outline", "box", "maxWidth"};

// Without a "size" the widget takes the whole size of its parent.
Size sizeOrFill(Fields& fields) {
    return fields.size("size").value_or(fields.variables().parent);
}

Direction readDirection(Fields& fields) {
    return fields
        .choice<Direction>("direction", {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}})
        .value_or(Direction::Vertical);
}

// Only the side of the middle counts, not the distance: x = 0 or 0.4 gives Left, exactly 0.5 gives
// Center, and 1 gives Right.
HAlign horizontalAlignment(Vec2 anchor) {
    return anchor.x < 0.5f ? HAlign::Left : anchor.x > 0.5f ? HAlign::Right : HAlign::Center;
}

// The y axis points up here, so 0 is Bottom and 1 is Top.
VAlign verticalAlignment(Vec2 anchor) {
    return anchor.y < 0.5f ? VAlign::Bottom : anchor.y > 0.5f ? VAlign::Top : VAlign::Middle;
}

/// All the picture keys but "image", which each type takes in its own way.
void readPictureKeys(Fields& fields, Sprite& sprite) {
    if (const auto size = fields.size("size")) sprite.setSize(*size);
    if (const auto slice = fields.insets("slice")) sprite.setNineSlice(*slice);
    if (const auto blend = fields.blend()) sprite.setBlend(*blend);
    // A "grey" of false does the same as no key at all.
    if (fields.flag("grey").value_or(false)) sprite.setGrey(Grey::Bright);
}

// Returns the concrete type, so that a maker can go on to set what a plain Sprite lacks. The
// texture is set before the picture keys, so an explicit "size" is applied after it.
template <class T>
std::unique_ptr<T> makePicture(Fields& fields) {
    auto sprite = std::make_unique<T>();
    if (const auto image = fields.text("image")) sprite->setTexture(*image);
    readPictureKeys(fields, *sprite);
    return sprite;
}

void readTextKeys(Fields& fields, Label& label) {
    if (const auto font = fields.text("font")) label.setFont(fontPath(*font));
    if (const auto size = fields.number("fontSize")) label.setFontSize(*size);
    if (const auto color = fields.color("textColor")) label.setColor(*color);
    // The colour and the width come as one array, and any other shape is a content error. The
    // width is worked out with the widget's variables, like other numbers.
    const auto outline = fields.read("outline", [&](const Json& value) {
        if (!value.is_array() || value.size() != 2) throw ContentError("it must be [colour, width]");
        return std::pair(toColor(value[0]), static_cast<float>(toNumber(value[1], fields.variables())));
    });
    if (outline) label.setOutline(outline->first, outline->second);
    if (const auto box = fields.size("box")) label.setBox(*box);
    // One anchor pair sets both directions: (0, 1) puts the text at the left and the top of its
    // box.
    if (const auto align = fields.anchor("align")) {
        label.setAlignment(horizontalAlignment(*align), verticalAlignment(*align));
    }
    if (const auto width = fields.number("maxWidth")) label.setMaxWidth(*width);
    if (const auto text = fields.text("text")) label.setText(*text);
}

// Shared by buttons and check boxes. The picture keys have to be read before the title's, because
// they may set the button size that the title is measured against.
void readButtonKeys(Fields& fields, Button& button) {
    const std::string pressed = fields.text("pressed").value_or("");
    button.setPictures(fields.text("image").value_or(""), pressed, fields.text("disabled").value_or(""));
    readPictureKeys(fields, button);
    // "pressed" was kept for this default: a button without a pressed picture zooms when touched,
    // one with a picture does not, and an explicit "zoom" overrides both.
    button.setPressZoom(fields.flag("zoom").value_or(pressed.empty()));
    if (const auto enabled = fields.flag("enabled")) button.setEnabled(*enabled);

    // The title lies in the button, so for its keys w and h are the button's.
    const Size outside = fields.setParentSize(button.size());
    // This only looks for a key; readTextKeys reads the same one again, so it relies on take
    // leaving the key in place.
    if (std::ranges::any_of(kTextKeys, [&](const char* key) { return fields.take(key) != nullptr; })) {
        readTextKeys(fields, button.title());
    }
    if (const auto place = fields.pair("textAt")) button.title().setPosition(*place);
    // Keys read after this, such as a check box's "mark", are again seen with the outer parent
    // size.
    fields.setParentSize(outside);
}

// The keys that progress bars and sliders have in common. They concern the moving fill, while the
// background comes from the picture keys.
void readBarKeys(Fields& fields, ProgressBar& bar) {
    if (const auto fill = fields.text("bar")) bar.setFill(*fill);
    if (const auto slice = fields.insets("barSlice")) bar.setFillSlice(*slice);
    if (const auto color = fields.color("barColor")) bar.setFillColor(*color);
    if (const auto inset = fields.number("inset")) bar.setInset(*inset);
    if (const auto percent = fields.number("percent")) bar.setPercent(*percent);
}

// The common start of scroll, list and table views. "size" is read here against the outer parent,
// so callers switch the parent size only afterwards.
template <class T>
std::unique_ptr<T> makeScrolling(Fields& fields) {
    auto view = std::make_unique<T>();
    view->setDirection(readDirection(fields)).setSize(sizeOrFill(fields));
    if (const auto bounce = fields.flag("bounce")) view->setBounce(*bounce);
    return view;
}

std::unique_ptr<Node> makeNode(Fields& fields) {
    // A node with "at" but no "size" is a mere point of size zero. With neither key it fills its
    // parent, and with a "size" it has that size, whether or not it is placed.
    const bool isPoint = fields.take("at") && !fields.take("size");
    return std::make_unique<Node>(isPoint ? Size{} : sizeOrFill(fields));
}

// Only the size is read here; the layer starts out black.
std::unique_ptr<Node> makeColor(Fields& fields) {
    return std::make_unique<ColorLayer>(Color::black(), sizeOrFill(fields));
}

std::unique_ptr<Node> makeImage(Fields& fields) {
    return makePicture<Sprite>(fields);
}

std::unique_ptr<Node> makeLabel(Fields& fields) {
    auto label = std::make_unique<Label>();
    // "size" serves as the text box. If "box" is given too, it wins, since readTextKeys sets it
    // later.
    if (const auto box = fields.size("size")) label->setBox(*box);
    readTextKeys(fields, *label);
    return label;
}

std::unique_ptr<Node> makeButton(Fields& fields) {
    auto button = std::make_unique<Button>();
    readButtonKeys(fields, *button);
    return button;
}

std::unique_ptr<Node> makeCheckBox(Fields& fields) {
    auto box = std::make_unique<CheckBox>();
    readButtonKeys(fields, *box);
    if (const auto picture = fields.text("on")) box->setSelectedPicture(*picture);
    if (const auto mark = fields.text("mark")) box->setMark(*mark);
    // The title's present colour becomes the one for the unselected state, so "textColor" must
    // have been read by now.
    if (const auto color = fields.color("onTextColor")) box->setTitleColors(box->title().color(), *color);
    // Set last, when the pictures, the mark and the colours of both states are in place.
    box->setSelected(fields.flag("selected").value_or(false));
    return box;
}

std::unique_ptr<Node> makeProgressBar(Fields& fields) {
    auto bar = makePicture<ProgressBar>(fields);
    // Sliders do not read this key; only a progress bar can choose the edge its fill starts from.
    const auto origin = fields.choice<Edge>(
        "from", {{"left", Edge::Left}, {"right", Edge::Right}, {"bottom", Edge::Bottom}, {"top", Edge::Top}});
    if (origin) bar->setOrigin(*origin);
    readBarKeys(fields, *bar);
    return bar;
}

std::unique_ptr<Node> makeSlider(Fields& fields) {
    auto slider = makePicture<Slider>(fields);
    readBarKeys(fields, *slider);
    if (const auto thumb = fields.text("thumb")) slider->setThumb(*thumb);
    return slider;
}

std::unique_ptr<Node> makeTextField(Fields& fields) {
    auto field = makePicture<TextField>(fields);
    if (const auto font = fields.text("font")) field->setFont(fontPath(*font));
    if (const auto size = fields.number("fontSize")) field->setFontSize(*size);
    if (const auto color = fields.color("textColor")) field->setTextColor(*color);
    // Only the horizontal half of "align" is used here, unlike in a label.
    if (const auto align = fields.anchor("align")) field->setAlignment(horizontalAlignment(*align));
    if (const auto inset = fields.number("inset")) field->setInset(*inset);
    if (const auto multiline = fields.flag("multiline")) field->setMultiline(*multiline);
    if (const auto length = fields.integer("maxLength")) field->setMaxLength(*length);
    if (const auto placeholder = fields.text("placeholder")) field->setPlaceholder(*placeholder);
    // The text comes after "multiline" and "maxLength", so both are already set when it arrives.
    if (const auto text = fields.text("text")) field->setText(*text);
    return field;
}

std::unique_ptr<Node> makeScrollView(Fields& fields) {
    auto view = makeScrolling<ScrollView>(fields);
    // From here on "content" is measured against the view itself. In a view 300 wide whose parent
    // is 600 wide, w means 600 in "size" but 300 in "content".
    const Size outside = fields.setParentSize(view->size());
    if (const auto content = fields.size("content")) view->setContentSize(*content);
    fields.setParentSize(outside);
    return view;
}

std::unique_ptr<Node> makeListView(Fields& fields) {
    auto list = makeScrolling<ListView>(fields);
    if (const auto gap = fields.number("gap")) list->setGap(*gap);
    if (const auto padding = fields.number("padding")) list->setPadding(*padding);
    if (const auto model = fields.text("item")) list->setItemModel(*model);
    return list;
}

// Reads neither "direction" nor "bounce", which the other scrolling views take.
std::unique_ptr<Node> makePageView(Fields& fields) {
    return std::make_unique<PageView>(sizeOrFill(fields));
}

std::unique_ptr<Node> makeTableView(Fields& fields) {
    auto table = makeScrolling<TableView>(fields);
    // Cell sizes are relative to the table, not to its parent, so w in "cell" is the table's
    // width.
    const Size outside = fields.setParentSize(table->size());
    if (const auto cell = fields.size("cell")) table->setCellSize(*cell);
    if (const auto box = fields.size("cellFit")) table->setCellFit(*box);
    fields.setParentSize(outside);
    return table;
}

std::unique_ptr<Node> makeParticles(Fields& fields) {
    const auto file = fields.text("file");
    // The one key in these makers that has no fallback.
    if (!file) throw ContentError("particles need a \"file\"");
    return std::make_unique<ParticleSystem>(*file);
}

// Each row holds the name, the maker and the default anchor. The types that can fill their parent
// are anchored at the bottom left, the others at their centre. Names must stay distinct, because
// the lookup stops at the first match.
constexpr WidgetType kTypes[] = {
    {"image", makeImage, anchor::kCenter},          {"label", makeLabel, anchor::kCenter},
    {"node", makeNode, anchor::kBottomLeft},        {"color", makeColor, anchor::kBottomLeft},
    {"button", makeButton, anchor::kCenter},        {"checkbox", makeCheckBox, anchor::kCenter},
    {"progress", makeProgressBar, anchor::kCenter}, {"slider", makeSlider, anchor::kCenter},
    {"input", makeTextField, anchor::kCenter},      {"scroll", makeScrollView, anchor::kBottomLeft},
    {"list", makeListView, anchor::kBottomLeft},    {"pages", makePageView, anchor::kBottomLeft},
    {"table", makeTableView, anchor::kBottomLeft},  {"particles", makeParticles, anchor::kCenter}};

}  // namespace

// The match is exact, and the reference stays valid because the table is static.
// WidgetSpec::kRootType has no row, so looking up a root's type throws.
const WidgetType& WidgetType::named(std::string_view name) {
    const auto* found = std::ranges::find(kTypes, name, &WidgetType::name);
    if (found == std::end(kTypes)) throwUnknown("type", name);
    return *found;
}

}  // namespace engine
