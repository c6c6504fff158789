/*
 * Turns a fetched HTML page into plain lines of text and lists them as labels in a panel over the
 * running scene. Showing a page first removes the earlier panel, then puts up a loading line,
 * which the HTTP reply replaces with the page's text or a failure message. The HTML is read in one
 * forward pass that eats its view from the front; '\n' parts the blocks in the resulting text, and
 * each line becomes one label.
 */
#include "engine/host/TextWebView.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/ListView.h"

namespace engine {
namespace {

/// A native view covers all that the game draws.
constexpr int kPanelZ = 100'000;
constexpr float kMargin = 28;
constexpr float kFontSize = 24;
constexpr float kBlockGap = 14;
constexpr Color kPageColor = Color::hex(0xf6ead0);
constexpr Color kTextColor = Color::hex(0x1d1626);
constexpr int kMaxBlocks = 300;
constexpr std::string_view kLoadingText = "載入中…";
constexpr std::string_view kFailureText = "頁面載入失敗，請稍後再試。";

constexpr std::string_view kUnseenTags[] = {"head", "script", "style"};
constexpr std::string_view kBlockTags[] = {"p", "br", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6"};
constexpr std::pair<std::string_view, char> kEntities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                           {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};

bool isAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// "p" of both "<P class=x>" and "</p>".
std::string nameOfTag(std::string_view tag) {
    std::string name;
    // The bytes are unsigned because std::isalnum is undefined for the negative values that a
    // plain char can give.
    for (const unsigned char letter : tag.substr(tag.starts_with("</") ? 2 : 1)) {
        if (!std::isalnum(letter)) break;
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

/// Runs of white space count as one, and a line break swallows the spaces around it.
void appendSpace(std::string& text, char space) {
    if (space == '\n' && text.ends_with(' ')) text.pop_back();
    // Nothing is added at the start of the text or after another space, so "</p> <p>" makes a
    // single break.
    if (!text.empty() && !text.ends_with(' ') && !text.ends_with('\n')) text += space;
}

/// Appends the character or entity that `html` starts with, and gives its length there.
size_t appendCharacter(std::string& text, std::string_view html) {
    // An entity is eaten whole and its character is not read again: "&amp;lt;" gives the text
    // "&lt;", not "<".
    for (const auto& [entity, character] : kEntities) {
        if (!html.starts_with(entity)) continue;
        text += character;
        return entity.size();
    }
    if (std::isspace(static_cast<unsigned char>(html.front()))) {
        appendSpace(text, ' ');
    } else {
        text += html.front();
    }
    return 1;
}

void showText(ListView& page, std::string_view text) {
    page.removeAllItems();
    for (int count = 0; !text.empty() && count < kMaxBlocks; ++count) {
        const std::string_view block = text.substr(0, text.find('\n'));
        // The last line has no '\n' behind it, so the step is capped at what is left.
        text.remove_prefix(std::min(block.size() + 1, text.size()));
        auto label = std::make_unique<Label>();
        label->setFontSize(kFontSize).setBox({page.size().width - 2 * kMargin, 0}).setForeignText(block);
        page.addItem(std::move(label)).setColor(kTextColor);
    }
}

}  // namespace

std::string visibleTextOf(std::string_view html) {
    std::string text;
    std::string unseenUntil;
    while (!html.empty()) {
        // Inside an unseen element only a closing tag is looked at, so a '<' in a script's code
        // opens nothing.
        if (html.front() != '<' || (!unseenUntil.empty() && !html.starts_with("</"))) {
            html.remove_prefix(unseenUntil.empty() ? appendCharacter(text, html) : 1);
            continue;
        }
        const std::string name = nameOfTag(html);
        // Only the name that began the unseen part ends it: "</script>" within a head leaves the
        // head unseen.
        if (name == unseenUntil) {
            unseenUntil.clear();
        } else if (unseenUntil.empty() && isAmong(kUnseenTags, name) && !html.starts_with("</")) {
            unseenUntil = name;
        }
        if (isAmong(kBlockTags, name)) appendSpace(text, '\n');
        // A tag without '>' takes the rest of the page with it, since the npos is capped to the
        // last index.
        html.remove_prefix(std::min(html.find('>'), html.size() - 1) + 1);
    }
    // Makes sure there is one trailing character to drop: "a " becomes "a\n", then "a".
    appendSpace(text, '\n');
    if (!text.empty()) text.pop_back();
    return text;
}

void TextWebView::show(const std::string& address, const Rect& box) {
    remove();
    Scene* scene = director().runningScene();
    if (!scene) return;
    panel_ = &scene->addAt<ColorLayer>(kPanelZ, kPageColor, box.size).setName("WebView").setPosition(box.origin);
    ListView& page = panel_->add<ListView>(box.size).setGap(kBlockGap).setPadding(kMargin);
    showText(page, kLoadingText);
    // The callback holds the page by bare reference, so the request is tied to the page's life.
    page.whileAlive(http().get(address, [&page](const HttpResponse& response) {
        showText(page, response.ok() ? visibleTextOf(response.body) : std::string(kFailureText));
    }));
}

void TextWebView::remove() {
    if (panel_) panel_->removeFromParent();
}

}  // namespace engine
