#pragma once

#include <cstdint>
#include <string>

class GameUser;

// The rule that turns elapsed time into lives. It changes the record and never saves it.

/// Of the current player.
bool livesAreFull();

/// Brings the refill time forward when it is further away than one period for each missing life.
void checkLifeRefreshTime(GameUser& user);

/// Gives the lives that have come due, and never takes any. Returns the seconds to the next one, 0 when they are full.
int refillLives(GameUser& user);

/// Adds won lives, beyond the full number too, and brings the refill time forward to match.
void giveLives(GameUser& user, int lives);

/// "00:29:59", and never less than "00:00:00".
std::string clockText(double seconds);
/// "29:59", or "1:29:59" from an hour on.
std::string countdownText(std::int64_t seconds);
