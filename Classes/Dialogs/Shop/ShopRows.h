#pragma once

#include <vector>

/// Whether the coin shop shows a few offers or all of them.
enum class ShopListState { None = 0, Collapsed = 1, Expanded = 2 };

/// What one row of the coin shop offers: the first of its fields that is set. Packs and coin items count from 1.
struct ShopRow {
    /// In place of a coin item: the rewarded video.
    static constexpr int kVideoItem = -1;
    static constexpr int kPackCount = 6;
    static constexpr int kItemCount = 6;

    int pack = 0;
    int item = 0;
    ShopListState moreLess = ShopListState::None;

    bool operator==(const ShopRow&) const = default;
};

/// What decides which offers a player sees.
struct ShopAudience {
    /// The first pack of the short list, 1 to 5.
    int beginLevel = 1;
    bool hasBoughtPack = false;
    bool videoReady = false;
};

/// From the top: packs, coin items, the video when there is one, and the row that switches the list.
std::vector<ShopRow> shopRows(ShopListState state, const ShopAudience& audience);
