// The finger and the keys.

#include "engine/input/InputDispatcher.h"
#include "engine/input/MenuItem.h"
#include "engine/text/EditBox.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

using namespace engine;

namespace {

// The pattern is read when the command is built, and the item is looked up only when the action
// runs, so it is sought on the screen of that moment.
LineAction press(Arguments& arguments) {
    return [pattern = arguments.word()](Driver& driver) {
        const MenuItem* item = stage::findItem(pattern);
        if (!item) throw ScriptError("no visible menu item shows that");
        // A tap would be lost while the dispatcher is disabled, so the line fails here instead of
        // seeming to have pressed the item.
        if (!InputDispatcher::shared().isEnabled()) throw ScriptError("no touch passes during a fade");
        driver.tap(stage::frameRect(*item).center());
    };
}

LineAction drag(Arguments& arguments) {
    const Point from = arguments.point();
    const Point to = arguments.point();
    // Half a second gives 30 moves. A time of 0.01 s gives 0.6, which the cast cuts to 0; the
    // lower bound of 1 keeps a move between touch and release.
    const int steps = std::max(1, static_cast<int>(arguments.secondsOr(0.3) * Driver::kStepsPerSecond));
    return [=](Driver& driver) {
        driver.down(from);
        // The fraction ends at 1, so the last move reaches the end point before the finger lifts
        // there. With the touch and the release, 30 moves take 32 steps.
        for (int step = 1; step <= steps; ++step) driver.move(from + (to - from) * (static_cast<float>(step) / steps));
        driver.up(to);
    };
}

// Called inside the actions, not while arguments are read, since an earlier line of the script may
// be what opens the keyboard.
void requireEditing() {
    if (!EditBox::isAnyEditing()) throw ScriptError("no text box has the keyboard");
}

LineAction type(Arguments& arguments) {
    return [text = arguments.word()](Driver& driver) {
        requireEditing();
        EditBox::typeText(text);
        // The game runs one step with the new text before the next line looks at it.
        driver.step();
    };
}

LineAction key(Arguments& arguments) {
    using enum EditBox::Key;
    const EditBox::Key key = arguments.choice<EditBox::Key>({{"return", Return}, {"backspace", Backspace}});
    return [=](Driver& driver) {
        requireEditing();
        EditBox::pressKey(key);
        driver.step();
    };
}

void back(Driver& driver) {
    driver.back();
}

/// A command of one place in the frame.
template <void (Driver::*touch)(Point)>
LineAction touchAt(Arguments& arguments) {
    // The method is a template argument, so one function serves the four commands that take a
    // single place.
    return [place = arguments.point()](Driver& driver) { (driver.*touch)(place); };
}

const CommandTable commands = {
    {"tap", "X Y", "touch and let go", touchAt<&Driver::tap>},
    {"down", "X Y", "put the finger down", touchAt<&Driver::down>},
    {"move", "X Y", "move the finger", touchAt<&Driver::move>},
    {"up", "X Y", "lift the finger", touchAt<&Driver::up>},
    {"drag", "X Y X Y [SECONDS]", "touch, move in a line and let go", drag},
    {"press", "FRAME", "tap the topmost visible menu item that shows this", press},
    {"back", "", "the back key", wordless<back>},
    {"type", "TEXT", "type into the text box that has the keyboard", type},
    {"key", "return|backspace", "press a key in that text box", key},
};

} // namespace
