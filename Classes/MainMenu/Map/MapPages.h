#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Dictionary;
}

/// The pictures that the world map is stacked from. Pages are counted from 1, from the bottom up.
namespace mapPages {

inline constexpr int kCount = 23;

/// In design points.
engine::Size size();
std::string file(int page);
/// A level's entry in the table of level points; null when there is none.
engine::Dictionary* entryOf(const engine::Dictionary* table, int level);
/// 0 for a level that the table lacks.
int pageOf(const engine::Dictionary* table, int level);

} // namespace mapPages
