/*
 * Replaces the global operator new with one that counts, then draws a small scene for 30 frames
 * and expects the count to stay at zero. Both forms of delete use free() because new takes its
 * memory from malloc(). The counter is per thread, so work on other threads does not show.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/SystemLabel.h"
#include "tests/support/Screen.h"

using namespace engine;

// The address sanitizer brings an operator new of its own.
#ifndef __SANITIZE_ADDRESS__

namespace {
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

TEST(Drawing, AFrameThatCreatesNothingAllocatesNothing) {
    test::Screen screen({64, 64});
    screen.add(ColorLayer::create({0, 0, 0, 100}));
    screen.add(SystemLabel::create("12", "Arial", 20));
    screen.add(test::Screen::sprite({"R."}, {9, 9}))->runAction(actions::repeatForever(actions::rotateBy(0.1f, 90)));
    // One step and one capture come first, so that whatever is set up on first use is not counted.
    screen.step();
    screen.capture();
    ASSERT_GT(allocations, 0u);

    allocations = 0;
    for (int frame = 0; frame < 30; ++frame) {
        screen.step();
        Director::shared().draw();
    }
    EXPECT_EQ(allocations, 0u);
}

#endif
