/*
 * Samples an animation at evenly spaced times, places the rig's parts for each pose and paints the
 * poses side by side into one strip. All poses are sampled before anything is drawn, because one
 * common rectangle around them sets the scale and the cell size. Rig coordinates have y up and
 * bitmaps y down, so the canvas is flipped for the rig and flipped back for each picture.
 */
#include "tools/bake/preview/PoseStrips.h"

#include <algorithm>
#include <cmath>

#include <fnmatch.h>

#include "engine/core/Log.h"
#include "engine/files/RigPose.h"
#include "tools/bake/picture/Render.h"

namespace bake {
namespace {

constexpr int kPoseCount = 8;
/// Larger poses are shown smaller.
constexpr double kLargestCell = 380;
constexpr double kCrossArm = 5;

using PlacedPose = std::vector<engine::PlacedPart>;

// Both the bounds and the painting ask this first, so a negative image index never reaches the
// list of pictures. A map with almost no area is skipped too: cairo cannot invert it, and the
// error would stop all further drawing on that canvas.
bool isDrawn(const engine::PlacedPart& part) {
    const engine::Affine& map = part.toRig;
    return part.image >= 0 && part.color.a > 0 && std::abs(map.a * map.d - map.b * map.c) > 1e-4f;
}

/// The picture's rectangle around the part's pivot, y up.
engine::Rect rectOf(const engine::Rig::Part& part, const Bitmap& image) {
    // The pivot is a share of the picture's size: (0.5, 0) in a picture of 40 by 60 gives x from
    // -20 to 20 and y from 0 to 60.
    return {-part.pivot.x * static_cast<float>(image.getWidth()), -part.pivot.y * static_cast<float>(image.getHeight()),
            image.getWidth(), image.getHeight()};
}

// Multiplies red, green and blue by the part's colour; 200 times 0.5 gives 100. Alpha keeps its
// value here, since paintPart applies the colour's alpha while painting. Factors are clamped to
// 0..1 so that no channel can spill into its neighbour's bits.
Bitmap tinted(Bitmap image, const engine::Color4F& color) {
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const std::uint32_t pixel = image.at(x, y);
            const auto channel = [&](int shift, float factor) {
                return static_cast<std::uint32_t>(static_cast<float>(pixel >> shift & 0xff) *
                                                  std::clamp(factor, 0.f, 1.f))
                       << shift;
            };
            image.at(x, y) = channel(24, 1) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
        }
    }
    return image;
}

class StripPainter {
public:
    // The rig is kept by reference and must outlive the painter. The images must stand in the
    // order that PlacedPart::image counts in.
    StripPainter(const engine::Rig& rig, std::vector<Bitmap> images) : rig_(rig), images_(std::move(images)) {}

    Bitmap paint(const engine::Rig::Animation& animation, double zoom, const std::string& background) const {
        const std::vector<PlacedPose> poses = samplePoses(animation);
        const engine::Rect bounds = boundsOf(poses);
        // The limit applies before the zoom: bounds 760 wide are halved, and a zoom of 2 brings
        // them back to 760 pixels. The bounds hold at least the cross, so the divisor is never 0.
        const double scale = zoom * std::min(1.0, kLargestCell / std::max(bounds.size.width, bounds.size.height));
        const double cellWidth = std::ceil(bounds.size.width * scale) + 2;
        const double height = std::ceil(bounds.size.height * scale);

        // Additive parts need the background under them.
        const std::string ground = "<rect width=\"100%\" height=\"100%\" fill=\"" + background + "\"/>";
        Bitmap strip =
            renderFigure({ground, 1, 1}).resized(static_cast<int>(cellWidth) * kPoseCount, static_cast<int>(height));
        for (int i = 0; i < kPoseCount; ++i) {
            const Canvas canvas = strip.openCanvas();
            // Puts the top left corner of the common bounds at the top left of cell i, so the
            // origin sits at the same spot in every cell.
            cairo_translate(canvas.get(), i * cellWidth - bounds.minX() * scale, bounds.maxY() * scale);
            cairo_scale(canvas.get(), scale, -scale);
            for (const int part : rig_.drawOrder) paintPart(canvas.get(), rig_.parts[part], poses[i][part]);
            paintCross(canvas.get());
        }
        return strip;
    }

private:
    std::vector<PlacedPose> samplePoses(const engine::Rig::Animation& animation) const {
        std::vector<PlacedPose> poses(kPoseCount);
        // The end of a loop is its beginning again, so a loop leaves it out. At a length of 1.4 a
        // loop is sampled every 0.175 up to 1.225, any other animation every 0.2 up to 1.4.
        const float step = animation.length / (animation.loops ? kPoseCount : kPoseCount - 1);
        engine::Pose pose;
        for (int i = 0; i < kPoseCount; ++i) {
            // Rounding may carry the last step just past the end, hence the minimum.
            engine::poseAt(rig_, animation, std::min(step * static_cast<float>(i), animation.length), pose);
            engine::placeParts(rig_, pose, poses[i]);
        }
        return poses;
    }

    engine::Rect boundsOf(const std::vector<PlacedPose>& poses) const {
        // Starts with the cross, which therefore fits even if no part is drawn.
        engine::Rect bounds(-kCrossArm, -kCrossArm, 2 * kCrossArm, 2 * kCrossArm);
        for (const PlacedPose& pose : poses) {
            // Parts are counted by i, but the picture comes from the pose, so it may differ from
            // one pose to the next.
            for (std::size_t i = 0; i < pose.size(); ++i) {
                if (isDrawn(pose[i]))
                    bounds = bounds.united(pose[i].toRig.apply(rectOf(rig_.parts[i], images_[pose[i].image])));
            }
        }
        return bounds;
    }

    void paintPart(cairo_t* canvas, const engine::Rig::Part& part, const engine::PlacedPart& placed) const {
        if (!isDrawn(placed)) return;
        const Bitmap image = tinted(images_[placed.image], placed.color);
        const engine::Rect rect = rectOf(part, image);
        const engine::Affine& map = placed.toRig;
        const cairo_matrix_t matrix{map.a, map.b, map.c, map.d, map.tx, map.ty};
        cairo_save(canvas);
        cairo_transform(canvas, &matrix);
        // Picture rows run downwards, so y is turned back. The picture's top edge, at maxY in the
        // rig, is then at -maxY.
        cairo_scale(canvas, 1, -1);
        image.setAsSource(canvas, rect.minX(), -rect.maxY());
        cairo_set_operator(canvas, part.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        cairo_paint_with_alpha(canvas, placed.color.a);
        cairo_restore(canvas);
    }

    // Both bars are filled as one path, so their overlap is no darker than the rest.
    static void paintCross(cairo_t* canvas) {
        cairo_rectangle(canvas, -kCrossArm, -0.5, 2 * kCrossArm, 1);
        cairo_rectangle(canvas, -0.5, -kCrossArm, 1, 2 * kCrossArm);
        cairo_set_source_rgba(canvas, 0, 0, 0, 0.6);
        cairo_fill(canvas);
    }

    const engine::Rig& rig_;
    std::vector<Bitmap> images_;
};

} // namespace

std::vector<Exhibit> drawPoseStrips(const Content& content, const CheckedRig& rig, const std::string& pattern,
                                    double zoom, const std::string& background) {
    // The pictures are rendered once for all strips; the zoom comes in only when a strip is
    // painted.
    const StripPainter painter(rig.rig, renderPictures(content, rig.images));
    std::vector<Exhibit> strips;
    for (const engine::Rig::Animation& animation : rig.rig.animations) {
        if (fnmatch(pattern.c_str(), animation.name.c_str(), 0) != 0) continue;
        strips.push_back({engine::format("%s: %s, %g s%s", rig.rig.name.c_str(), animation.name.c_str(),
                                         animation.length, animation.loops ? ", loop" : ""),
                          painter.paint(animation, zoom, background)});
    }
    return strips;
}

} // namespace bake
