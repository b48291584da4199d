#pragma once

#include <span>

/// tarnwick-bench runs itself with this first argument to launch the game, or a bare process to compare it with, in a
/// process of their own.
inline constexpr const char* kChildCommand = "--child";

/// The arguments after kChildCommand. Returns the exit status.
int runChild(std::span<char*> arguments);
