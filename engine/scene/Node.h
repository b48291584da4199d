#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Containers.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Timed.h"

namespace engine {

class Action;
class Renderer;
class ShaderProgram;

/// What a node shows, for the driver and for tests.
struct NodeSummary {
    std::string frame;
    std::string text;
};

/// A place in the scene graph. It owns its children, and runs actions and schedules while it is on stage.
/// Lengths are design points with y up; a child is placed from its parent's lower left corner.
class Node : public Timed {
public:
    static constexpr int kNoTag = -1;
    /// z orders: a child below 0 is drawn before its parent, one above 0 after the children at 0.
    static constexpr int kBehindParent = -1;
    static constexpr int kAboveSiblings = 1;

    static Node* create() { return make<Node>(); }
    Node();

    // Placement

    Point getPosition() const { return position_; }
    virtual void setPosition(Point position);
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    /// Degrees, clockwise, never wrapped.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);

    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Sets both axes without passing through setScaleX and setScaleY.
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);

    /// Transforms use the size stored here, not an overridden getter.
    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    /// The middle of the node in its own space: where a centred child goes.
    Point getContentCenter() const { return getContentSize().center(); }

    /// In parts of the size: the point that stands at the position, and about which the node turns and scales.
    Point getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Point anchor);
    /// When ignored, the position is that of the lower left corner; the anchor is still the pivot.
    bool isIgnoreAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool ignore);

    const Affine& nodeToParent() const;
    Affine nodeToWorld() const;
    Point convertToWorldSpace(Point local) const { return nodeToWorld().apply(local); }
    Point convertToNodeSpace(Point world) const { return nodeToWorld().inverted().apply(world); }
    /// In the parent's space.
    virtual Rect getBoundingBox() const { return nodeToParent().apply(Rect({}, contentSize_)); }

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all above it are visible.
    bool isVisibleInTree() const;

    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color3 getColor() const { return color_; }
    virtual void setColor(Color3 tint) { color_ = tint; }
    /// Whether opacity, or tint, also reaches the children. Drawing follows what was set, whatever a node answers.
    virtual bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool cascade) { cascadeOpacity_ = cascade; }
    virtual bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool cascade) { cascadeColor_ = cascade; }
    /// What to draw with: the node's own value and that which cascades down to it.
    std::uint8_t getDisplayedOpacity() const;
    Color3 getDisplayedColor() const;

    /// Null is the standard program. Programs live in the shader cache for the whole process.
    ShaderProgram* getShaderProgram() const { return program_; }
    void setShaderProgram(ShaderProgram* program) { program_ = program; }

    // Tree

    Node* getParent() const { return parent_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Negative is behind the parent; equal z draws in order of adding. Setting it counts as adding anew.
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// Null is ignored. The child keeps its own z order and tag where none is given.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);

    /// Clean-up drops the actions and schedules of the whole subtree unfired; without it they only wait.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    /// May be the end of this node, unless it was called into by the engine or is kept elsewhere.
    void removeFromParent(bool cleanup = true);

    /// In drawing order. Loop over a copy when the loop adds or removes children.
    const Vector<Node>& getChildren() const { return children_; }
    /// Null when there is none or it is not a T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    // Stage. Overrides call the base.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();

    // Time. See engine/actions/Actions.h for what to run, and Timed for schedules.

    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    /// Stops the first one with this tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    /// Null once it has finished.
    Action* getActionByTag(int tag) const;
    int getActionCount() const;

    /// Holds the actions and schedules of this node alone, also those started later. Entering the stage resumes.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isHeld() const override { return paused_ || !running_; }

    /// Hears a notification until stopObserving or the end of this node.
    void observe(std::string_view name, std::function<void(Object* object)> callback);
    void stopObserving(std::string_view name);
    void stopObservingAll();

    // Drawing

    /// Draws the subtree, when visible: children of negative z, this node, the other children.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    /// Draws this node alone.
    virtual void draw(Renderer& renderer, const Affine& toWorld);

    virtual NodeSummary summary() const { return {}; }

protected:
    ~Node() override;

private:
    friend class Scheduler;

    void stepActions(float dt, unsigned stepNumber);
    void detach(Node& child, bool cleanup);
    Node* findChild(int tag) const;
    void insertInOrder(RefPtr<Node> child);
    template <class Visitor>
    void forEachChild(Visitor visitor);

    Point position_;
    Point anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    mutable Affine toParent_;
    mutable bool transformStale_ = false;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    std::uint8_t opacity_ = 255;
    Color3 color_;
    ShaderProgram* program_ = nullptr;

    Node* parent_ = nullptr;
    Vector<Node> children_;
    int tag_ = kNoTag;
    int zOrder_ = 0;

    Vector<Action> actions_;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    bool listedForActions_ = false;
};

} // namespace engine
