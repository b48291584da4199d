#pragma once

#include "engine/core/Object.h"

namespace korvane {

/// JSON's null, for containers that cannot hold a null pointer.
class KRNull : public engine::Object {
public:
    static KRNull* create() { return engine::make<KRNull>(); }
};

} // namespace korvane
