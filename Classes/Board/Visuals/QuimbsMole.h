#pragma once

#include "Board/Rules/Cells.h"
#include "engine/scene/Layer.h"

/// One of the moles that fly out of a Quimbs bubble. Its anchor, in the middle, counts for its position.
class QuimbsMole : public engine::Layer {
public:
    static QuimbsMole* create() { return engine::make<QuimbsMole>(); }
    QuimbsMole();

    int getFlyToIndex() const { return flyToIndex_; }
    void setFlyToIndex(int index) { flyToIndex_ = index; }
    /// The cell that it came from.
    int getQuimbsBubbleIndex() const { return quimbsBubbleIndex_; }
    void setQuimbsBubbleIndex(int index) { quimbsBubbleIndex_ = index; }

private:
    int flyToIndex_ = rules::kNoCell;
    int quimbsBubbleIndex_ = rules::kNoCell;
};
