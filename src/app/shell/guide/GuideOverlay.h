#pragma once

#include <string_view>

#include "app/shell/guide/GuideSteps.h"
#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

/// One tutorial step on screen: the darkness, the lit widget and the arrow. It takes the taps on the lit box only.
class GuideOverlay : public Layer {
public:
    /// The widget's place is read now and not followed.
    GuideOverlay(const GuideStep& step, const Node& widget, Callback onTap);

    const Rect& litBox() const { return box_; }

private:
    void setClipWithNineSlice();
    void setRectClip(const GuideStep& step, Vec2 middle);
    void setCustomClip(const GuideStep& step, Vec2 middle);
    /// Darkens all but the picture, which it returns.
    Sprite& setClipNode(std::string_view holePicture);
    void setArrows(int rotate, Vec2 widgetAnchor);

    Rect box_;
};

}  // namespace game
