#pragma once

#include <string>
#include <vector>

#include "tools/levels/Level.h"

/// Empty when the level gives no more shots, or seconds, than the editor can set; else why, as words that follow the
/// level's name ("gives 100000000 shots, more than ...").
std::string countFault(const Level& level);

/// What keeps a level from shipping, one sentence each; empty when it keeps every rule of level design.
std::vector<std::string> findFaults(const Level& level);
