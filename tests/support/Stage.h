#pragma once

#include <string>
#include <vector>

#include "engine/scene/Director.h"

namespace test {

/// An empty scene on stage, with a hand to touch it and a clock to move it on. It needs no GL context.
/// Points are design points; the design size is the frame's until somebody fits the screen.
class Stage {
public:
    explicit Stage(engine::Size frame = {480, 800});
    ~Stage();

    engine::Scene* scene() const { return engine::Director::shared().getRunningScene(); }

    template <class T>
    T* add(T* node, int zOrder = 0) const {
        scene()->addChild(node, zOrder);
        return node;
    }

    static void step(int count = 1);
    static void wait(float seconds);

    static void down(engine::Point point);
    static void move(engine::Point point);
    static void up(engine::Point point);
    static void tap(engine::Point point);
    /// Taps the middle of a node.
    static void tap(const engine::Node* node);
    static void back();
};

/// Collects the lines of the log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines;
};

} // namespace test
