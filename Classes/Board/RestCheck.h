#pragma once

#include <string>

struct Board;

/// Empty when the board is at rest and sound: nothing flies, bursts, drops or moves, every bubble on the page has its
/// cell and carries no mark, the goal counter equals the bubbles present, and no effect counter is raised. Otherwise
/// the first thing that is not so. Every shot has to bring the board back to this state within a few seconds.
std::string checkAtRest(const Board& board);
/// What is under way on the board, of what checkAtRest looks for; null when nothing is.
const char* findActivity(const Board& board);
