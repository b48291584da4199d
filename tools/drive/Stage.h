#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class MenuItem;
class Node;
} // namespace engine

/// Looks at what is on stage. A pattern is compared with a node's sprite frame, its text and its class, and may hold
/// the wildcards of file names.
namespace stage {

/// The visible nodes of the scene and of the shell's dialog, in drawing order.
std::vector<engine::Node*> visibleNodes();

/// Without its namespace.
std::string className(const engine::Node& node);
/// In pixels of the frame, from its top left corner.
engine::Rect frameRect(const engine::Node& node);

/// Whether a matching node is visible, not wholly transparent, and within the frame.
bool shows(const std::string& pattern);
/// The matching nodes that are shown in that sense.
std::vector<engine::Node*> shownNodes(const std::string& pattern);
/// The topmost visible menu item that shows a matching node; null when there is none.
engine::MenuItem* findItem(const std::string& pattern);

} // namespace stage
