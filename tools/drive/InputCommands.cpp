// The finger and the keys.

#include "engine/input/InputDispatcher.h"
#include "engine/input/MenuItem.h"
#include "engine/text/EditBox.h"
#include "tools/drive/Command.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

using namespace engine;

namespace {

void press(Driver& driver, Arguments& arguments) {
    const MenuItem* item = stage::findItem(arguments.word());
    if (!item) throw ScriptError("no visible menu item shows that");
    if (!InputDispatcher::shared().isEnabled()) throw ScriptError("no touch passes during a fade");
    driver.tap(stage::frameRect(*item).center());
}

void drag(Driver& driver, Arguments& arguments) {
    const Point from = arguments.point();
    const Point to = arguments.point();
    const int steps = std::max(1, static_cast<int>(arguments.secondsOr(0.3) * Driver::kStepsPerSecond));
    driver.down(from);
    for (int step = 1; step <= steps; ++step) driver.move(from + (to - from) * (static_cast<float>(step) / steps));
    driver.up(to);
}

void requireEditing() {
    if (!EditBox::isAnyEditing()) throw ScriptError("no text box has the keyboard");
}

void type(Driver& driver, Arguments& arguments) {
    requireEditing();
    EditBox::typeText(arguments.word());
    driver.step();
}

void key(Driver& driver, Arguments& arguments) {
    requireEditing();
    using enum EditBox::Key;
    EditBox::pressKey(arguments.choice<EditBox::Key>({{"return", Return}, {"backspace", Backspace}}));
    driver.step();
}

const CommandTable commands = {
    {"tap", "X Y", "touch and let go", [](Driver& driver, Arguments& place) { driver.tap(place.point()); }},
    {"down", "X Y", "put the finger down", [](Driver& driver, Arguments& place) { driver.down(place.point()); }},
    {"move", "X Y", "move the finger", [](Driver& driver, Arguments& place) { driver.move(place.point()); }},
    {"up", "X Y", "lift the finger", [](Driver& driver, Arguments& place) { driver.up(place.point()); }},
    {"drag", "X Y X Y [SECONDS]", "touch, move in a line and let go", drag},
    {"press", "FRAME", "tap the topmost visible menu item that shows this", press},
    {"back", "", "the back key", [](Driver& driver, Arguments&) { driver.back(); }},
    {"type", "TEXT", "type into the text box that has the keyboard", type},
    {"key", "return|backspace", "press a key in that text box", key},
};

} // namespace
