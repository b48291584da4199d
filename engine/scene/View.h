#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Relates the three spaces of the screen: the design area in points, shown whole and centred in the frame, which is
/// the screen in pixels as the game knows it, itself shown whole and centred in the window's surface.
class View {
public:
    static View& shared();

    /// Empty until the shell has made a surface. Until a design size is set, that is the frame's too.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }

    Size getDesignSize() const { return designSize_ == Size{} ? frameSize_ : designSize_; }
    void setDesignSize(Size points) { designSize_ = points; }
    /// All of the design area is always visible.
    Rect getVisibleRect() const { return {{}, getDesignSize()}; }

    /// Pixels of a picture for each design point.
    float getContentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    /// The drawable size of the window, where it differs from the frame.
    Size getSurfaceSize() const { return surfaceSize_ == Size{} ? frameSize_ : surfaceSize_; }
    void setSurfaceSize(Size pixels) { surfaceSize_ = pixels; }
    /// Where the design area lies on the surface, in whole pixels from its lower left corner.
    Rect getViewport() const;
    /// Pixels of the surface for each design point; 0 before there is one.
    float getScaleY() const {
        return getDesignSize().height > 0 ? getViewport().size.height / getDesignSize().height : 0;
    }

    /// Pixels are counted from the top left corner.
    Point surfaceToDesign(Point pixel) const;
    Point frameToDesign(Point pixel) const;
    Point designToFrame(Point point) const;

private:
    Size frameSize_;
    Size designSize_;
    Size surfaceSize_;
    float contentScale_ = 1;
};

/// The design size: what layouts call the window.
inline Size winSize() {
    return View::shared().getDesignSize();
}

} // namespace engine
