/*
 * Keeps one unowned pointer to the game's delegate, with a function-local base instance standing
 * in while it is null.
 */
#include "KRKit/KRGameDelegate.h"

namespace korvane {
namespace {

KRGameDelegate* currentDelegate = nullptr;

} // namespace

KRGameDelegate& KRGameDelegate::current() {
    static KRGameDelegate noGame;
    return currentDelegate ? *currentDelegate : noGame;
}

void KRGameDelegate::setCurrent(KRGameDelegate* delegate) {
    currentDelegate = delegate;
}

} // namespace korvane
