#pragma once

#include <string>
#include <string_view>

#include "engine/base/Weak.h"
#include "engine/host/WebView.h"

namespace engine {

class Node;

/// The desktop's web view: it fetches the page and shows its text, in a scrolling panel named "WebView".
class TextWebView : public WebView {
public:
    void show(const std::string& address, const Rect& box) override;
    void remove() override;

private:
    Weak<Node> panel_;
};

/// What a reader sees of a page: a line for each block, without tags, head, scripts or styles.
std::string visibleTextOf(std::string_view html);

}  // namespace engine
