#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Lets an object outlive its last owner until the end of the frame, as a newly made one does.
inline void keepUntilFrameEnds(const Object* object) {
    object->retain();
    object->autorelease();
}

} // namespace engine
