/*
 * Sets up the shared View and Director for a test, and passes its touches and steps on to the
 * shared objects, which hold all the state.
 */
#include "tests/support/Stage.h"

#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

namespace test {

Stage::Stage(Size frame) {
    View::shared().setFrameSize(frame);
    Director::shared().replaceScene(Scene::create());
    step();
}

Stage::~Stage() {
    Director::shared().clearStage();
}

void Stage::step(int count) {
    for (int i = 0; i < count; ++i) Director::shared().step();
}

void Stage::wait(float seconds) {
    // Rounds to whole steps: at an interval of 0.25, 0.6 seconds make 2.4 and so 2 steps.
    step(static_cast<int>(std::lround(seconds / Director::shared().getStepInterval())));
}

void Stage::down(Point point) {
    InputDispatcher::shared().touchBegan(point);
}

void Stage::move(Point point) {
    InputDispatcher::shared().touchMoved(point);
}

void Stage::up(Point point) {
    InputDispatcher::shared().touchEnded(point);
}

void Stage::tap(Point point) {
    down(point);
    up(point);
}

void Stage::tap(const Node* node) {
    tap(node->convertToWorldSpace(node->getContentCenter()));
}

void Stage::back() {
    InputDispatcher::shared().backKey();
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor must replace it before `lines` goes.
    setLogSink([this](std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
    setLogSink({});
}

} // namespace test
