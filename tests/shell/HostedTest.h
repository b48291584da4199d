#pragma once

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "shell/host/Host.h"
#include "tests/support/TestFolders.h"

inline constexpr const char* kHelper = "com/pellory/tarnwick/KRJniHelper";

/// The real Java half on an empty stage; the game is not launched. A test fails on a Java error that it does not take.
class HostedTest : public testing::Test {
protected:
    HostedTest() {
        engine::View::shared().setFrameSize({480, 800});
        engine::setLogSink([this](std::string_view line) {
            if (line.starts_with("Java:")) javaErrors.emplace_back(line);
        });
    }
    ~HostedTest() override {
        engine::setLogSink({});
        EXPECT_THAT(javaErrors, testing::IsEmpty());
    }

    void runFrames(int count = 2) {
        for (int frame = 0; frame < count; ++frame) {
            host.beginFrame();
            engine::Director::shared().step();
        }
    }

    Host host{test::dataFolder(), {.checkJni = true}};
    std::vector<std::string> javaErrors;
};
