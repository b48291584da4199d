/*
 * Flattens the visible node trees of the scene and the overlay into one list in drawing order,
 * then answers each query by filtering it. Later entries are drawn over earlier ones, so the
 * search for a menu item runs from the back. Each query walks the trees anew and hands out
 * pointers to their own nodes.
 */
#include "tools/drive/Stage.h"

#include <cxxabi.h>
#include <fnmatch.h>

#include <algorithm>
#include <memory>

#include "engine/input/MenuItem.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace stage {
namespace {

// Children of negative z-order go before their parent, the others after it. An invisible node ends
// the walk, so its visible children are left out too.
void collect(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    for (Node* child : node->getChildren()) {
        if (child->getZOrder() < 0) collect(child, nodes);
    }
    nodes.push_back(node);
    for (Node* child : node->getChildren()) {
        if (child->getZOrder() >= 0) collect(child, nodes);
    }
}

Rect wholeFrame() {
    return {{}, View::shared().getFrameSize()};
}

bool matches(const Node& node, const std::string& pattern) {
    const auto fits = [&](const std::string& name) {
        // Without the test for an empty name, the pattern * would match a node by a name it lacks.
        return !name.empty() && (name == pattern || fnmatch(pattern.c_str(), name.c_str(), 0) == 0);
    };
    const NodeSummary summary = node.summary();
    return fits(summary.frame) || fits(summary.text) || fits(className(node));
}

MenuItem* outermostItem(Node* node) {
    MenuItem* item = nullptr;
    for (; node; node = node->getParent()) {
        if (auto* candidate = dynamic_cast<MenuItem*>(node)) item = candidate;
    }
    return item;
}

} // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    collect(Director::shared().getShownScene(), nodes);
    collect(Director::shared().getOverlay(), nodes);
    return nodes;
}

std::string className(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    // Searching back from the < skips colons among template arguments. A plain name is searched
    // from its end, and without a colon npos + 1 is 0, which keeps it whole.
    const std::string name = spelled ? spelled.get() : "";
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

Rect frameRect(const Node& node) {
    const Rect world = node.nodeToWorld().apply(Rect({}, node.getContentSize()));
    const Point topLeft = View::shared().designToFrame({world.minX(), world.maxY()});
    const Point extent = View::shared().designToFrame({world.maxX(), world.minY()}) - topLeft;
    return {topLeft, {extent.x, extent.y}};
}

bool shows(const std::string& pattern) {
    return !shownNodes(pattern).empty();
}

std::vector<Node*> shownNodes(const std::string& pattern) {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [&](const Node* node) {
        return node->getDisplayedOpacity() == 0 || !frameRect(*node).intersects(wholeFrame()) ||
               !matches(*node, pattern);
    });
    return nodes;
}

MenuItem* findItem(const std::string& pattern) {
    const std::vector<Node*> nodes = visibleNodes();
    for (auto each = nodes.rbegin(); each != nodes.rend(); ++each) {
        Node* node = *each;
        MenuItem* item = outermostItem(node);
        // The item's centre must lie in the frame, but the pattern is held against the node, which
        // may be a descendant of the item.
        if (item && wholeFrame().contains(frameRect(*item).center()) && matches(*node, pattern)) return item;
    }
    return nullptr;
}

} // namespace stage
