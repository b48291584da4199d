/*
 * Keeps discount durations, turning negative ones into zero, and reports None as the current
 * discount whatever they are. The end date is not computed from them but read from the saved
 * purchase record.
 */
#pragma once

#include <algorithm>

#include "Foundation/Save/DataSource.h"
#include "Foundation/Store/IAPInfo.h"

/// The timing of store discounts, in seconds. The game offers none.
class IAPDiscountHelper {
public:
    static void setDiscountTime(double seconds) { discountTime_ = std::max(seconds, 0.0); }
    static void setDiscountCoolTime(double seconds) { coolTime_ = std::max(seconds, 0.0); }
    static KRIAPDiscount getCurrentDiscount() { return KRIAPDiscount::None; }
    static korvane::KRDate* getEndDiscountDate() {
        return DataSource::sharedDataSource()->getIAPInfo()->getLastEndDiscountDate();
    }

private:
    static inline double discountTime_ = 0;
    static inline double coolTime_ = 0;
};
