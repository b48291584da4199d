/*
 * Lists the coin shop's rows, either every offer or a short choice around the player's beginLevel.
 */
#include "Dialogs/Shop/ShopRows.h"

#include <algorithm>

std::vector<ShopRow> shopRows(ShopListState state, const ShopAudience& audience) {
    std::vector<ShopRow> rows;
    if (state == ShopListState::Expanded) {
        for (int n = 1; n <= ShopRow::kPackCount; ++n) {
            // After a pack purchase the order is reversed, 6 down to 1.
            rows.push_back({.pack = audience.hasBoughtPack ? ShopRow::kPackCount + 1 - n : n});
        }
        for (int n = 1; n <= ShopRow::kItemCount; ++n) rows.push_back({.item = n});
    } else {
        const int pack = audience.beginLevel;
        // Capped so item + 1 exists: level 1 gives items 3 and 4, level 5 gives 5 and 6.
        const int item = std::min(pack + 2, ShopRow::kItemCount - 1);
        rows = {{.pack = pack}, {.pack = pack + 1}, {.item = item}, {.item = item + 1}};
    }
    if (audience.videoReady) rows.push_back({.item = ShopRow::kVideoItem});
    rows.push_back({.moreLess = state});
    return rows;
}
