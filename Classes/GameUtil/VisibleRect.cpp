/*
 * Caches the view's visible rectangle and turns fractions of it into points.
 */
#include "GameUtil/VisibleRect.h"

#include "engine/scene/View.h"

using namespace engine;

Rect VisibleRect::getVisibleRect() {
    static Rect rect;
    // A size of zero is not kept, so the next call asks the view again.
    if (rect.size == Size{}) rect = View::shared().getVisibleRect();
    return rect;
}

Point VisibleRect::at(float partOfWidth, float partOfHeight) {
    const auto [origin, size] = getVisibleRect();
    return origin + Point{size.width * partOfWidth, size.height * partOfHeight};
}
