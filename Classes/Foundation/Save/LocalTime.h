#pragma once

#include <cstdint>

#include "KRKit/Date/KRDate.h"

/// Now on the local clock, in whole seconds since 1970.
inline std::int64_t localTime() {
    return static_cast<std::int64_t>(korvane::KRDate().getSecondsSince1970());
}
