#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Subscription.h"
#include "engine/base/Weak.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"

namespace engine {

class Label;
class Scene;
class Sprite;

/// An element of the scene tree. A parent owns its children, whose places count from its lower left corner.
///
/// A removed node leaves the stage and empties its weak handles at once but is destroyed at the end of the frame,
/// so any callback may remove its own node, the parent or the scene. Setters return the node, for chaining.
class Node : public Tracked {
public:
    Node();
    explicit Node(Size size);
    virtual ~Node();

    // The tree

    /// Builds a child in place, at z 0.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// Builds a child in place at the given z.
    template <class T, class... Args>
    T& addAt(int z, Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...), z);
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int z = 0) {
        return static_cast<T&>(adopt(std::move(child), z));
    }

    /// Does nothing for a node without a parent.
    void removeFromParent();
    void removeAllChildren();
    /// Removes every direct child that has the tag.
    void removeChildrenByTag(int64_t tag);
    /// Takes the node out of its parent alive, with its actions paused, to be added elsewhere.
    std::unique_ptr<Node> detach();
    /// A deep copy of the looks, without handlers, actions or timers. Game classes copy as their engine base.
    std::unique_ptr<Node> clone() const;

    Node* parent() const;
    Scene* scene() const;
    /// The children in the order they were added: a copy, so the tree may change during the walk.
    std::vector<Node*> children() const;
    Node* childByTag(int64_t tag) const;

    /// The first node of that name, depth first, this one included; null when there is none.
    /// In a path such as "Row/Name" each step is looked for below the step before.
    template <class T = Node>
    T* find(std::string_view path) {
        return dynamic_cast<T*>(findNode(path));
    }
    /// Like find, for a widget that must exist. An absent one is reported, and a stand-in that is never drawn serves.
    template <class T = Node>
    T& get(std::string_view path) {
        if (T* found = find<T>(path)) return *found;
        return static_cast<T&>(keepStandIn(path, std::make_unique<T>()));
    }
    Label& label(std::string_view path);
    Sprite& image(std::string_view path);

    // Identity and order

    Node& setName(std::string name);
    const std::string& name() const;
    Node& setTag(int64_t tag);
    int64_t tag() const;
    /// Siblings draw by z, ties in the order they were added; a negative z draws behind the parent.
    Node& setZ(int z);
    int z() const;

    // Place and shape

    /// Where the anchor lies in the parent.
    Node& setPosition(Vec2 position);
    Node& setX(float x);
    Node& setY(float y);
    Vec2 position() const;
    /// Puts the node's middle on its parent's middle.
    Node& centerInParent();
    /// As a share of the size: the lower left corner for containers, the middle for pictures and texts.
    Node& setAnchor(Vec2 anchor);
    Vec2 anchor() const;
    Node& setSize(Size size);
    Size size() const;
    Node& setScale(float scale);
    Node& setScale(float x, float y);
    Node& setScaleX(float scale);
    Node& setScaleY(float scale);
    float scaleX() const;
    float scaleY() const;
    /// In degrees, clockwise.
    Node& setRotation(float degrees);
    float rotation() const;
    /// Mirrors the node's own picture and not its children.
    Node& setFlipped(bool x, bool y = false);

    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// The anchor in scene coordinates.
    Vec2 worldPosition() const;
    Rect worldBox() const;
    /// Takes in all descendants that have a size, hidden ones too.
    Rect worldBoxWithChildren() const;
    /// Whether the point lies on the node's own rectangle and inside every clipping ancestor.
    bool hitTest(Vec2 world) const;

    // Looks

    Node& setVisible(bool visible);
    Node& show() { return setVisible(true); }
    Node& hide() { return setVisible(false); }
    bool isVisible() const;
    /// On stage and visible, as are all its ancestors.
    bool isShowing() const;
    /// Tints the node's own picture.
    Node& setColor(Color color);
    Color color() const;
    /// From 0 to 255.
    Node& setOpacity(float opacity);
    float opacity() const;
    /// Whether the opacity passes on to the descendants.
    Node& setCascadeOpacity(bool cascade);
    /// Whether children are cut to the node's rectangle, for drawing and for touches.
    Node& setClipping(bool clipping);

    // Time. Actions and timers run only while the node is on stage, and end with it.

    Ticket runAction(const Action& action);
    /// Runs the actions one after another.
    Ticket runSequence(std::vector<Action> actions);
    /// A delayed call. It is an action, so stopAllActions drops it.
    Ticket after(double delay, Callback callback);
    void stopAllActions();
    bool hasActions() const;

    Ticket every(double interval, Callback callback);
    Ticket everyFrame(std::function<void(double seconds)> callback);
    void stopAllTimers();

    /// Holds and releases this node's own actions and timers.
    void pause();
    void resume();

    /// Keeps a listener, timer or request until the node next leaves the stage. Call it from onEnter.
    void whileEntered(Subscription subscription);
    /// Keeps it until the node is removed or destroyed.
    void whileAlive(Subscription subscription);
    bool isOnStage() const;

    // Touches go from the top down, to nodes that are showing and touch enabled. A new handler replaces the old.

    /// Takes and swallows presses on the node, and calls back when one is released on it without having scrolled.
    Node& onTap(Callback callback);
    /// The same presses, with every phase. One that is released outside or scrolled away ends as Cancelled.
    Node& onPress(std::function<void(TouchPhase, const Touch&)> callback);
    /// Offers the node every touch, wherever it falls.
    Node& listenToTouches(TouchListener listener);
    /// Lets no touch, wherever it falls, reach what lies beneath.
    Node& swallowAllTouches();
    /// Enabling a node that has no handler makes it swallow the presses on it. Setting a first handler enables it.
    Node& setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    /// Whether a press on this node is kept from what lies beneath; it is by default.
    Node& setSwallowTouches(bool swallow);
    /// Ignores touches for a while, as after a tap that must not be repeated at once.
    void lockTouchFor(double seconds);

    /// The back key goes to every showing node of the running scene that has a handler.
    Node& onBackKey(Callback callback);

protected:
    /// The node has come on stage: its scene began to run or was uncovered, or it was added to a running one.
    /// Parents hear it before their children. Overrides need not call the base.
    virtual void onEnter() {}
    /// Follows onEnter, once any scene transition is over.
    virtual void onEntered() {}
    /// The node is leaving the stage: it was removed, or its scene was replaced, popped or covered.
    virtual void onExit() {}

private:
    Node& adopt(std::unique_ptr<Node> child, int z);
    Node* findNode(std::string_view path);
    Node& keepStandIn(std::string_view path, std::unique_ptr<Node> standIn);
};

}  // namespace engine
