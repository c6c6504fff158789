#pragma once

#include <string>

#include "engine/base/Current.h"
#include "engine/base/Geometry.h"

namespace engine {

/// The platform's view of a web page, over the running scene. There is one page at a time.
class WebView : public Current<WebView> {
public:
    virtual ~WebView() = default;

    virtual void show(const std::string& address, const Rect& box) = 0;
    virtual void remove() = 0;
};

/// The rectangle is in the scene's points.
inline void iosShowWebView(const std::string& address, float x, float y, float width, float height) {
    WebView::current().show(address, {{x, y}, {width, height}});
}

inline void iosRemoveWebView() {
    WebView::current().remove();
}

}  // namespace engine
