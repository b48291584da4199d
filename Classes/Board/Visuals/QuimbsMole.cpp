/*
 * Shows a mole in endlessly looped flight in the middle of its layer.
 */
#include "Board/Visuals/QuimbsMole.h"

#include "Board/Visuals/Effects.h"

QuimbsMole::QuimbsMole() {
    setIgnoreAnchorForPosition(false);
    addAt(*this, createLoop("QuimbsCoop", "QuimbsFly"), getContentCenter(), 0);
}
