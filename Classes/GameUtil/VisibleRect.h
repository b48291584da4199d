#pragma once

#include "engine/core/Geometry.h"

/// The visible part of the screen, with its corners and the middles of its edges. It is fixed at its first use.
class VisibleRect {
public:
    static engine::Rect getVisibleRect();
    static float width() { return getVisibleRect().size.width; }
    static float height() { return getVisibleRect().size.height; }

    static engine::Point center() { return at(0.5f, 0.5f); }
    static engine::Point left() { return at(0, 0.5f); }
    static engine::Point right() { return at(1, 0.5f); }
    static engine::Point top() { return at(0.5f, 1); }
    static engine::Point bottom() { return at(0.5f, 0); }
    static engine::Point leftTop() { return at(0, 1); }
    static engine::Point rightTop() { return at(1, 1); }
    static engine::Point leftBottom() { return at(0, 0); }
    static engine::Point rightBottom() { return at(1, 0); }

private:
    static engine::Point at(float partOfWidth, float partOfHeight);
};
