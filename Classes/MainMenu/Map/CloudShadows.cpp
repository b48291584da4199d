/*
 * Starts a shadow at the left of a page and lets it drift to the right, then schedules the next
 * one on that page. The shadow removes itself at the end, while the repeating wait belongs to the
 * page and ends with it.
 */
#include "MainMenu/Map/CloudShadows.h"

#include <algorithm>
#include <cmath>

#include "Dialogs/Common/Widgets.h"
#include "KRKit/Resolution/ResValue.h"
#include "MainMenu/Map/MapPages.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kShadowZOrder = 2;

float between(float low, float high) {
    static Random random;
    return std::lerp(low, high, static_cast<float>(random.nextDouble()));
}

/// In pixels above the lower edge of the page.
float drawHeight(int page) {
    // The upper limit is capped at the page height, so a start never lies above the page.
    const float pageHeight = mapPages::size().height;
    if (page == mapPages::kCount) return between(0, std::min(pageHeight, 1400.0f));
    return between(page == 1 ? 500 : 300, std::min(pageHeight, 1800.0f));
}

} // namespace

void initCloudSprite(Node* page) {
    const float height = drawHeight(page->getTag() + 1);
    const Point pageCorner{0, page->getPositionY() - mapPages::size().height / 2};
    const Point start = pageCorner + korvane::resPoint({-125, height}, {-250, height});

    // Added to the page's parent, which must exist, so the shadow is not tied to the page's own
    // life.
    Sprite* shadow = ui::put(page->getParent(), "MainMenuLayer/cloudshadow.png", start, kShadowZOrder);
    shadow->setScale(between(0.5f, 0.7f));
    // Half the unscaled width is more than enough to clear the edge, as the scale is at most 0.7.
    const Point end{winSize().width + shadow->getContentSize().width / 2, start.y};
    shadow->runAction(sequence(moveTo(between(25, 45), end), removeSelf()));

    // Waits whole seconds from 15 up. A crossing takes at least 25, so shadows of one page can
    // overlap in time.
    page->runAction(sequence(delay(std::floor(between(15, 25))), callWithNode(initCloudSprite)));
}
