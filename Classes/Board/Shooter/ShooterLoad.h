#pragma once

#include <optional>

#include "Board/Rules/BubbleModel.h"

/// What a new bubble of the shooter is made of. The default is a plain bubble whose colour is drawn.
struct ShooterLoad {
    std::optional<BubbleColor> color;
    BubbleProps props = BubbleProps::None;
    PropsFrom from = PropsFrom::Plain;

    static ShooterLoad of(const BubbleModel& bubble) {
        return {bubble.bubbleColor, bubble.bubbleProps, bubble.propsFrom};
    }
};
