#pragma once

#include <string>
#include <vector>

#include "tools/levels/Level.h"

/// What keeps a level from shipping, one sentence each; empty when it keeps every rule of level design.
std::vector<std::string> findFaults(const Level& level);
