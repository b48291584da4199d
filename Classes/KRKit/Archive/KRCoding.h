#pragma once

#include "engine/core/Object.h"

namespace korvane {

class KRCoder;

/// A record that can be saved: it writes and reads its fields by key.
class KRCoding : public engine::Object {
public:
    virtual void encodeWithCoder(KRCoder* coder) const = 0;
    /// Reads the fields into this object. The coder is never null.
    virtual void initWithCoder(const KRCoder* coder) = 0;
};

} // namespace korvane
