/*
 * Checks when VisibleRect settles its area; the order of the steps matters, since the result is
 * kept between calls.
 */
#include "GameUtil/VisibleRect.h"

#include <gtest/gtest.h>

#include "engine/scene/View.h"

using namespace engine;

TEST(VisibleRect, IsFixedByTheFirstUseThatFindsAScreen) {
    EXPECT_EQ(VisibleRect::width(), 0);

    View::shared().setFrameSize({768, 1280});
    // 768 by 1280 has the same proportions as 480 by 800, so the whole design area is visible.
    View::shared().setDesignSize({480, 800});
    EXPECT_EQ(VisibleRect::center(), Point(240, 400));

    // The area is already settled, so the values below still come from 480 by 800.
    View::shared().setDesignSize({768, 1024});
    EXPECT_EQ(VisibleRect::leftTop(), Point(0, 800));
    EXPECT_EQ(VisibleRect::right(), Point(480, 400));
}
