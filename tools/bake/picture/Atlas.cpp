/*
 * Packs pictures into one bitmap and reports where each lies. Equal pictures get one box between
 * them, and every box is a pixel larger on each side for the repeated edge. Packing is tried at a
 * range of widths, and the cheapest result is kept.
 */
#include "tools/bake/picture/Atlas.h"

#include <algorithm>
#include <optional>

#include <stb/stb_rect_pack.h>

#include "tools/bake/Error.h"

namespace bake {
namespace {

constexpr int kApron = 1;
constexpr int kWidthStep = 128;

struct Packing {
    std::vector<stbrp_rect> boxes;
    int width = 1;
    int height = 1;

    /// Prefers a small atlas, and among those a square one.
    int cost() const { return width * height + std::max(width, height) * kWidthStep; }
};

// Takes its own copy of the boxes, as the packer writes positions into them. Gives nothing when
// they do not all fit.
std::optional<Packing> packInto(int width, std::vector<stbrp_rect> boxes) {
    stbrp_context packer;
    // With a node for each column the packer can use every x and need not round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&packer, width, engine::Image::kMaxSide, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) return std::nullopt;
    Packing packing{std::move(boxes)};
    for (const stbrp_rect& box : packing.boxes) {
        // The atlas shrinks to what is used: a single box of 32x22 in a target 128 wide gives
        // 32x22.
        packing.width = std::max(packing.width, box.x + box.w);
        packing.height = std::max(packing.height, box.y + box.h);
    }
    return packing;
}

Packing packTightly(const std::vector<stbrp_rect>& boxes) {
    // Without boxes the atlas is a single pixel, the default size of a Packing.
    if (boxes.empty()) return {};
    std::optional<Packing> best;
    for (int width = kWidthStep; width <= engine::Image::kMaxSide; width += kWidthStep) {
        auto packing = packInto(width, boxes);
        if (packing && (!best || packing->cost() < best->cost())) best = std::move(packing);
    }
    if (!best) throw Error("the pictures do not fit into one texture");
    return *best;
}

} // namespace

Atlas packAtlas(const std::vector<Bitmap>& pictures) {
    std::vector<stbrp_rect> boxes;
    std::vector<std::size_t> boxOfPicture;
    for (const Bitmap& picture : pictures) {
        const auto twin =
            std::ranges::find_if(boxes, [&](const stbrp_rect& box) { return pictures[box.id] == picture; });
        const bool isNew = twin == boxes.end();
        // For a new picture the twin is the end, so this is the index that its box is about to
        // get. It is taken before push_back(), which may invalidate the iterator. Pictures A, B, A
        // give the indices 0, 1, 0.
        boxOfPicture.push_back(static_cast<std::size_t>(twin - boxes.begin()));
        if (isNew) {
            boxes.push_back({static_cast<int>(boxOfPicture.size() - 1), picture.getWidth() + 2 * kApron,
                             picture.getHeight() + 2 * kApron});
        }
    }

    const Packing packing = packTightly(boxes);
    Atlas atlas{Bitmap(packing.width, packing.height)};
    for (const stbrp_rect& box : packing.boxes)
        atlas.bitmap.pasteWithApron(pictures[box.id], box.x + kApron, box.y + kApron);
    for (const std::size_t index : boxOfPicture) {
        // Relies on the packer leaving the boxes in the order in which they were added.
        const stbrp_rect& box = packing.boxes[index];
        atlas.rects.push_back({box.x + kApron, box.y + kApron, box.w - 2 * kApron, box.h - 2 * kApron});
    }
    return atlas;
}

} // namespace bake
