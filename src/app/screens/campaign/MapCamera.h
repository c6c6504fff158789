#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace game {

/// Keeps the marker in view and lets the player drag the map to look around. It sees every touch and swallows none.
class MapCamera : public engine::Layer {
public:
    /// Touches that begin on one of `buttons` are left alone; `onTap` hears of any other that never moved. The map
    /// starts framed so that as few nodes as it can stand half hidden under `title`, and is framed so again once it
    /// has followed the marker up or down.
    MapCamera(engine::Node& map, engine::Node& marker, const engine::Node& title, std::vector<engine::Node*> buttons,
              engine::Callback onTap);

private:
    engine::TouchClaim onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded();
    void followMarker(double seconds);
    /// How far down the map goes (up, below 0) for the fewest nodes to stand half hidden under the title, the marker
    /// unfollowed.
    float titleClearance() const;
    /// Glides add up.
    void glideBy(engine::Vec2 offset);
    /// The nearest position at which the map still covers the screen.
    engine::Vec2 limited(engine::Vec2 position) const;
    void setMapContentOffset(engine::Vec2 position) { map_.setPosition(limited(position)); }

    engine::Node& map_;
    engine::Node& marker_;
    const engine::Node& title_;
    std::vector<engine::Node*> buttons_;
    engine::Callback onTap_;
    /// Where the map was when the touch began.
    engine::Vec2 curMapPos_;
    bool isTouchMoved_ = false;
    /// The map has followed the marker up or down since it was last framed.
    bool isFramingDue_ = false;
};

}  // namespace game
