/*
 * Keeps a tree of nodes, places and draws it, and runs each node's actions. Children sit in one
 * list sorted by z order, which visit relies on. Handlers and actions may change the tree while
 * they run, so methods hold references, loop over copies or leave empty slots instead of erasing.
 * runAction lists the node with the scheduler, which calls stepActions in each step until no
 * action is left. Placement setters only mark the transform stale, and nodeToParent rebuilds it on
 * demand.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Node::Node() = default;

// The scheduler lists plain pointers, so this node's entry becomes null; erasing it would shift a
// running loop. Children kept alive elsewhere must lose their link to this node, or it would
// dangle.
Node::~Node() {
    stopObservingAll();
    if (listedForActions_) std::ranges::replace(Scheduler::shared().acting_, this, nullptr);
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Point position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformStale_ = true;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    transformStale_ = true;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformStale_ = true;
}

const Affine& Node::nodeToParent() const {
    if (transformStale_) {
        // With size 100 by 50 and anchor (0.5, 0.5) the pivot is (50, 25). If the anchor is
        // ignored, position (10, 20) becomes (60, 45), which leaves the unrotated, unscaled lower
        // left corner at (10, 20).
        const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
        toParent_ = Affine::placing(ignoreAnchor_ ? position_ + pivot : position_, rotation_, scaleX_, scaleY_, pivot);
        transformStale_ = false;
    }
    return toParent_;
}

Affine Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

std::uint8_t Node::getDisplayedOpacity() const {
    // Recursion brings in what reaches the parent. If the parent cascades but the grandparent does
    // not, only the parent's own opacity is multiplied in.
    return parent_ && parent_->cascadeOpacity_ ? multiplyChannels(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

Color3 Node::getDisplayedColor() const {
    return parent_ && parent_->cascadeColor_ ? color_ * parent_->getDisplayedColor() : color_;
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    // The parent's list may hold the last reference, so self keeps the node alive between erase
    // and insert.
    RefPtr<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(std::move(self));
}

void Node::insertInOrder(RefPtr<Node> child) {
    // The upper bound puts a child after its equals: z 0 added to 0, 0, 5 lands at index 2.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    if (child->parent_) {
        log("A node that has a parent cannot be added to another");
        return;
    }
    // onEnter may remove the child again; held keeps it alive for the checks that follow.
    const RefPtr<Node> held = child;
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    insertInOrder(held);

    if (running_) child->onEnter();
    // A child added late catches up on the finished transition, unless onEnter took it off stage
    // or it has already been told.
    if (transitionFinished_ && child->running_ && !child->transitionFinished_) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detach(*child, cleanup);
}

void Node::detach(Node& child, bool cleanup) {
    const RefPtr<Node> self = this;
    const RefPtr<Node> held = &child;
    // Out of the list first: its exit handlers may ask for its removal again.
    if (std::erase(children_, &child) == 0) return;
    if (child.running_) {
        child.onExitTransitionDidStart();
        child.onExit();
    }
    if (cleanup) child.cleanup();
    // Cleared last, so that the exit handlers and cleanup can still reach the parent.
    child.parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild([&](Node& child) { detach(child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

/// Visits those children of now that are still children when their turn comes.
template <class Visitor>
void Node::forEachChild(Visitor visitor) {
    const RefPtr<Node> self = this;
    // The copy keeps the children alive and the loop in place while visitors change the list; a
    // child added meanwhile is not visited.
    for (Node* child : Vector<Node>(children_)) {
        if (child->parent_ == this) visitor(*child);
    }
}

void Node::onEnter() {
    // Set before the loop, so a child added by a handler enters through addChild. The checks below
    // avoid entering it twice, and stop once a handler takes this node off stage.
    running_ = true;
    paused_ = false;
    forEachChild([this](Node& child) {
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (child.running_ && !child.transitionFinished_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit handler does not enter.
    running_ = false;
    transitionFinished_ = false;
    forEachChild([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    const RefPtr<Node> self = this;
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Scheduler& scheduler = Scheduler::shared();
    // Listed once however many actions run; the scheduler clears the flag when it drops the entry.
    if (!std::exchange(listedForActions_, true)) scheduler.acting_.push_back(this);
    actions_.emplace_back(action);
    action->startedInStep_ = scheduler.stepNumber_;
    action->start(this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    const auto slot = std::find(actions_.begin(), actions_.end(), action);
    // A null argument can match an emptied slot, so it is turned away separately.
    if (!action || slot == actions_.end()) return;
    // The slot stays, empty, for the sake of a running stepActions; that also stops the action it is inside of.
    const RefPtr<Action> held = std::move(*slot);
    if (!action->advancing_) action->stop();
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    const RefPtr<Node> self = this;
    // The size is read anew each time, so an action added while another stops is stopped too.
    for (std::size_t i = 0; i < actions_.size(); ++i) stopAction(actions_[i]);
}

Action* Node::getActionByTag(int tag) const {
    for (Action* action : actions_) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

int Node::getActionCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const Action* action) { return action != nullptr; }));
}

void Node::stepActions(float dt, unsigned stepNumber) {
    // An action that pauses this node or takes it off stage holds back those after it.
    for (std::size_t i = 0; i < actions_.size() && !isHeld(); ++i) {
        const RefPtr<Action> action = actions_[i];
        if (!action || action->startedInStep_ == stepNumber) continue;

        action->advancing_ = true;
        const bool finished = action->advance(dt);
        action->advancing_ = false;

        if (finished) actions_[i].reset();
        // An action may be run again from inside its own advance. In step 7 it then gets a new
        // slot and startedInStep_ 7, so the old slot is emptied without a stop, which would end
        // the new run.
        const bool restarted = action->startedInStep_ == stepNumber;
        if (!actions_[i] && !restarted) action->stop();
    }
    std::erase(actions_, nullptr);
}

void Node::observe(std::string_view name, std::function<void(Object*)> callback) {
    NotificationCenter::shared().addObserver(this, name, std::move(callback));
}

void Node::stopObserving(std::string_view name) {
    NotificationCenter::shared().removeObserver(this, name);
}

void Node::stopObservingAll() {
    NotificationCenter::shared().removeAllObservers(this);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine toWorld = parentToWorld * nodeToParent();

    // By index and holding each child, without a copy of the list: drawing must not allocate.
    std::size_t next = 0;
    // Sorting makes one index enough: with z -2, 0, 3 the first child is drawn, then this node,
    // then the other two.
    const auto visitNext = [&] { RefPtr<Node>(children_[next++])->visit(renderer, toWorld); };
    while (next < children_.size() && children_[next]->zOrder_ < 0) visitNext();
    draw(renderer, toWorld);
    while (next < children_.size()) visitNext();
}

void Node::draw(Renderer&, const Affine&) {}

} // namespace engine
