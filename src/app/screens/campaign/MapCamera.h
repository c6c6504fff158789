#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

/// Keeps the marker in view and lets the player drag the map to look around. It sees every touch and swallows none.
class MapCamera : public Layer {
public:
    /// Touches that begin on one of `buttons` are left alone; `onTap` hears of any other that never moved. The map
    /// starts framed so that as few nodes as it can stand half hidden under `title`, and is framed so again once it
    /// has followed the marker up or down.
    MapCamera(Node& map, Node& marker, const Node& title, std::vector<Node*> buttons, Callback onTap);

private:
    TouchClaim onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    void followMarker(double seconds);
    /// How far down the map goes for the fewest nodes to stand half hidden under the title, the marker unfollowed.
    float titleClearance() const;
    /// Glides add up.
    void glideBy(Vec2 offset);
    /// The nearest position at which the map still covers the screen.
    Vec2 limited(Vec2 position) const;
    void setMapContentOffset(Vec2 position) { map_.setPosition(limited(position)); }

    Node& map_;
    Node& marker_;
    const Node& title_;
    std::vector<Node*> buttons_;
    Callback onTap_;
    /// Where the map was when the touch began.
    Vec2 curMapPos_;
    bool isTouchMoved_ = false;
    /// The map has followed the marker up or down since it was last framed.
    bool isFramingDue_ = false;
};

}  // namespace game
