#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fitting.h"
#include "engine/base/Geometry.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Subscription.h"
#include "engine/base/Weak.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"
#include "engine/scene/Transform.h"

namespace engine {

class Canvas;
class Label;
class NodeClock;
class Scene;
class Sprite;
class Stage;
struct NodeInput;
struct Placement;

/// An element of the scene tree. A parent owns its children, whose places count from its lower left corner.
///
/// A removed node leaves the stage and empties its weak handles at once but is destroyed at the end of the frame,
/// so any callback may remove its own node, the parent or the scene. Setters return the node, for chaining.
class Node : public Tracked, public LiveCount<NodeKind> {
public:
    static constexpr int64_t kNoTag = -1;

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

    Node* parent() const { return parent_; }
    Scene* scene() const;
    bool isDescendantOf(const Node& ancestor) const;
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
    const std::string& name() const { return name_; }
    Node& setTag(int64_t tag);
    int64_t tag() const { return tag_; }
    /// Siblings draw by z, ties in the order they were added; a negative z draws behind the parent.
    Node& setZ(int z);
    int z() const { return z_; }

    // Place and shape

    /// Where the anchor lies in the parent.
    Node& setPosition(Vec2 position);
    Node& setX(float x);
    Node& setY(float y);
    Vec2 position() const { return pose_.position; }
    /// Puts the node's middle on its parent's middle.
    Node& centerInParent();
    /// As a share of the size: the lower left corner for containers, the middle for pictures and texts.
    Node& setAnchor(Vec2 anchor);
    Vec2 anchor() const { return pose_.anchor; }
    Node& setSize(Size size);
    Size size() const { return pose_.size; }
    Node& setScale(float scale);
    Node& setScale(float x, float y);
    Node& setScaleX(float scale);
    Node& setScaleY(float scale);
    float scaleX() const { return pose_.scale.x; }
    float scaleY() const { return pose_.scale.y; }
    /// In degrees, clockwise.
    Node& setRotation(float degrees);
    float rotation() const { return pose_.rotation; }
    /// Mirrors the node's own picture and not its children.
    Node& setFlipped(bool x, bool y = false);

    /// From the node's own space to its parent's, and to the scene's.
    Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// The anchor in scene coordinates.
    Vec2 worldPosition() const;
    Rect worldBox() const;
    /// Takes in all descendants that have a size, hidden ones too.
    Rect worldBoxWithChildren() const;
    /// What the screen and the clipping ancestors leave of the world box; empty when it is out of sight.
    Rect visibleBox() const;
    /// Whether the point lies on the node's own rectangle and inside every clipping ancestor.
    bool hitTest(Vec2 world) const;

    // Looks

    Node& setVisible(bool visible);
    Node& show() { return setVisible(true); }
    Node& hide() { return setVisible(false); }
    bool isVisible() const { return looks_.visible; }
    /// On stage and visible, as are all its ancestors.
    bool isShowing() const;
    /// Tints the node's own picture.
    Node& setColor(Color color);
    Color color() const { return looks_.color; }
    /// From 0 to 255.
    Node& setOpacity(float opacity);
    float opacity() const { return looks_.opacity; }
    /// Whether the opacity passes on to the descendants.
    Node& setCascadeOpacity(bool cascade);
    bool cascadesOpacity() const { return looks_.cascadesOpacity; }
    /// Whether children are cut to the node's rectangle, for drawing and for touches.
    Node& setClipping(bool clipping);
    bool isClipping() const { return looks_.clips; }
    /// A dialog or a tip: a box that holds the player's attention, which passing notes such as a toast keep clear of.
    Node& setModal(bool modal);
    bool isModal() const { return isModal_; }
    /// Draws the texts beneath, also those added, set or resized later, at least so large at all the scales from
    /// them up to this node, its own included: where it shrinks to fit its room, its words do not. The texts keep it
    /// at the scales they rest at; one that an action animates counts once it stops.
    Node& keepTextsAtLeast(float size);
    /// The least size of its text in its own space that the nearest node at or above it that keeps its texts at a
    /// least size asks, at the scales from here up to that node; 0 where none does or those scales draw it at less
    /// than a sixteenth of its size, as an entrance that grows from nothing does.
    float leastTextSize() const;
    /// The fit that the layout declared for the node, kept so that a screen can fit it again into a room it measures.
    Node& setFitRule(FitRule rule);
    const std::optional<FitRule>& fitRule() const { return fitRule_; }
    /// Scales the node by its fit (inside, without limits, where it declared none) and stands its anchor on the same
    /// point of the room, a rectangle in its parent's space; a node that would be smaller than its least scale is left
    /// out. Whether it shows.
    bool fitInto(const Rect& room);

    // Time. Actions and timers run only while the node is on stage, and end with it.

    Ticket runAction(const Action& action);
    /// Runs the actions one after another.
    Ticket runSequence(std::vector<Action> actions);
    /// A delayed call. It is an action, so stopAllActions drops it.
    Ticket after(double delay, Callback callback);
    void stopAllActions();
    bool hasActions() const;
    /// Whether one of its actions never ends.
    bool hasEndlessActions() const;

    Ticket every(double interval, Callback callback);
    /// At the ambient pace, only on the frames that sample ambient loops, with the time since the last call.
    Ticket everyFrame(std::function<void(double seconds)> callback, Pace pace = Pace::EveryFrame);
    void stopAllTimers();

    /// Held by an action that animates the node's scale, for as long as it runs: the texts beneath keep the glyphs
    /// they have, drawn scaled, and make them again at their size once the scale is still.
    void beginScaling();
    void endScaling();
    bool isScaling() const { return scalings_ > 0; }

    /// Holds and releases this node's own actions and timers.
    void pause();
    void resume();

    /// Keeps a listener, timer or request until the node next leaves the stage. Call it from onEnter.
    void whileEntered(Subscription subscription);
    /// Keeps it until the node is removed or destroyed.
    void whileAlive(Subscription subscription);
    bool isOnStage() const { return stage_ != nullptr; }

    // Touches go from the top down, to nodes that are showing and touch enabled. A new handler replaces the old.

    /// Takes and swallows presses on the node, and calls back when one is released on it without having scrolled.
    Node& onTap(Callback callback);
    /// The same presses, with every phase. One that is released outside or scrolled away ends as Cancelled.
    Node& onPress(std::function<void(TouchPhase, const Touch&)> callback);
    /// Offers the node every touch, wherever it falls.
    Node& listenToTouches(TouchListener listener);
    /// Lets no touch, wherever it falls, reach what lies beneath.
    Node& swallowAllTouches();
    /// Enabling a node that has no handler makes it swallow the presses on it. A first handler enables a node
    /// that was never disabled.
    Node& setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    bool hasTouchHandler() const;
    /// Whether a press on this node is kept from what lies beneath; it is by default.
    Node& setSwallowTouches(bool swallow);
    /// Ignores touches for a while, as after a tap that must not be repeated at once. It counts as not enabled
    /// meanwhile, but what it would swallow still does not fall through.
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

    // For those who write a new kind of node.

    /// Copies the name, place and looks, for cloneSelf.
    Node(const Node& other);
    /// A copy of the same class without the children, which clone adds. The copy constructor copies the parts.
    virtual std::unique_ptr<Node> cloneSelf() const;

    /// Builds a child that belongs to the widget itself, such as a caption. It cannot be removed, and unless it
    /// holds other nodes it fades with the widget.
    template <class T, class... Args>
    T& addPart(int z, Args&&... args) {
        return static_cast<T&>(adoptPart(std::make_unique<T>(std::forward<Args>(args)...), z));
    }
    /// Adds a deep copy of another widget's part.
    template <class T>
    T& copyPart(const T& part) {
        return static_cast<T&>(adoptPart(part.clone(), part.z()));
    }

    /// The size that the node has unless setSize gives it another.
    void setNaturalSize(Size size);
    virtual void onSizeChanged() {}
    /// Its leastTextSize may have changed: it came under a node that keeps its texts at a least size, that node
    /// changed the size, or a scale between changed, which `isMoving` says, since an action may be animating it.
    /// The descendants hear first.
    virtual void onLeastTextSizeChanged(bool /*isMoving*/) {}

    /// Draws the node's own picture, between the children of negative z and the others. It must not change the tree,
    /// and may be called more than once a frame: a canvas may walk the tree first only to get its pictures ready. What
    /// it draws must follow from the placement and what the node holds, each change of which calls markDirty: a frame
    /// takes the last one's drawing of a node above it that has not changed since.
    virtual void draw(Canvas&, const Placement&) const {}
    /// Called before and after the drawing of the node and all below it.
    virtual void beginDrawing(Canvas&) const {}
    virtual void endDrawing(Canvas&) const {}
    /// Asks for a new frame because draw would now give another picture.
    void markDirty();
    /// Says, besides, that the picture may need what has not been drawn before: another texture or text.
    void markNewContent();
    /// Draws the node and all below it larger about its middle. Its scale and its touch area stay as they are.
    void setDrawnZoom(float zoom) { change(drawnZoom_, zoom); }

    /// While this is on, update is called every frame that the node is on stage and not paused, whatever becomes of
    /// its actions and timers. It keeps the frame loop awake, so turn it off at rest. An ambient loop (a particle
    /// emitter that never stops, an armature's looping movement) updates at the ambient pace.
    void setUpdating(bool updating, Pace pace = Pace::EveryFrame);
    virtual void update(double /*seconds*/) {}

    /// Every phase of a press on the node, ahead of the onPress handler.
    virtual void onPressPhase(TouchPhase, const Touch&, bool /*inside*/) {}
    /// A press was released on the node; the onTap handler comes next.
    virtual void onTapped() {}
    /// Makes a touch enabled node hear, through onDrag, every touch that begins on it, even one that a descendant
    /// swallows. The innermost such node hears first.
    void setWatchesDrags(bool watches);
    /// Returning true at Began or Moved takes the touch: every press, and the other watchers' drags, are cancelled.
    virtual bool onDrag(TouchPhase, const Touch&) { return false; }
    /// The wheel turned over a touch enabled node; positive steps are up and to the right. True when it was used.
    virtual bool onWheel(Vec2 /*steps*/) { return false; }

private:
    friend class NodeClock;
    friend class Renderer;
    friend class Stage;
    friend class TouchDispatcher;

    struct Pose {
        Vec2 position;
        Vec2 anchor;
        Size size;
        Vec2 scale{1, 1};
        float rotation = 0;
        bool sizeGiven = false;
    };
    struct Looks {
        Color color;
        float opacity = 255;
        bool visible = true;
        bool flippedX = false;
        bool flippedY = false;
        bool cascadesOpacity = false;
        bool clips = false;
    };

    /// What it draws, or what a node beneath it draws, may have changed: it and the nodes above it learn the walk
    /// that it changed in (see Renderer).
    void noteChanged();

    Node& adopt(std::unique_ptr<Node> child, int z);
    Node& adoptPart(std::unique_ptr<Node> part, int z);
    Node* findNode(std::string_view path);
    Node* findNamed(std::string_view name);
    Node& keepStandIn(std::string_view path, std::unique_ptr<Node> standIn);
    std::vector<Weak<Node>> weakChildren() const;
    const std::vector<Node*>& drawOrder() const;

    void enterStage(Stage& stage);
    void announceEntered();
    void leaveStage();
    /// Ends all that refers to this node and its descendants, which are only waiting to be destroyed.
    void retire();

    void resize(Size size);
    /// Its scale changed: the texts at and beneath it that keep a least size learn of it.
    void rescaled();
    /// Tells it and the texts beneath, down to those that another node keeps at a least size of its own.
    void tellLeastTextSize(bool isMoving);
    /// Whether it or a node above keeps its texts at a least size.
    bool keepsTextsAbove() const;
    /// Takes it out of its parent, its texts untold: for a node that is moved, detach tells them.
    std::unique_ptr<Node> unlink();
    template <class T>
    Node& change(T& property, T value) {
        if (property == value) return *this;
        property = value;
        markDirty();
        return *this;
    }

    NodeClock& clock();
    NodeInput& input();
    NodeInput& inputForHandler();

    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> drawOrder_;  // empty until it is next needed
    std::vector<std::unique_ptr<Node>> standIns_;
    std::string name_;
    int64_t tag_ = kNoTag;
    int z_ = 0;
    bool isPart_ = false;
    bool isModal_ = false;
    float leastTextSize_ = 0;
    std::optional<FitRule> fitRule_;
    bool hasEntered_ = false;
    Pose pose_;
    Looks looks_;
    float drawnZoom_ = 1;
    int scalings_ = 0;
    /// How many walks of a tree to draw it have begun (see Renderer), and the count as it or a node beneath it last
    /// changed: a node made or changed after a walk began may look otherwise than that walk drew it.
    static inline uint64_t walks_ = 0;
    uint64_t changedIn_ = walks_;
    std::shared_ptr<NodeClock> clock_;
    std::unique_ptr<NodeInput> input_;
    std::vector<Subscription> untilExit_;
    std::vector<Subscription> untilRemoval_;
};

}  // namespace engine
