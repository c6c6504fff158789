#pragma once

#include <string_view>

#include "app/shell/guide/GuideSteps.h"
#include "engine/scene/Layer.h"

namespace game {

/// One tutorial step on screen: the darkness, the lit widget and the arrow. It takes the taps on the lit box only.
class GuideOverlay : public engine::Layer {
public:
    /// The widget's place is read now and not followed.
    GuideOverlay(const GuideStep& step, const engine::Node& widget, engine::Callback onTap);

    const engine::Rect& litBox() const { return box_; }

private:
    void setClipWithNineSlice();
    void setRectClip(const GuideStep& step, engine::Vec2 middle);
    void setCustomClip(const GuideStep& step, engine::Vec2 middle);
    /// Darkens all but the picture, which it returns.
    engine::Sprite& setClipNode(std::string_view holePicture);
    void setArrows(int rotate, engine::Vec2 widgetAnchor);

    engine::Rect box_;
};

}  // namespace game
