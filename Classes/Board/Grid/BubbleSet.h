#pragma once

#include <initializer_list>

#include "Board/Bubble/Bubble.h"

/// Bubbles in the order of adding, each at most once and kept alive. A loop goes over a copy, from list().
class BubbleSet {
public:
    BubbleSet() = default;
    BubbleSet(std::initializer_list<Bubble*> bubbles) {
        for (Bubble* bubble : bubbles) add(*bubble);
    }
    explicit BubbleSet(const engine::Vector<Bubble>& bubbles) {
        for (Bubble* bubble : bubbles) add(*bubble);
    }

    void add(Bubble& bubble) { members_.set(&bubble, &bubble); }
    void remove(const Bubble& bubble) { members_.erase(&bubble); }
    bool contains(const Bubble& bubble) const { return members_.contains(&bubble); }
    int size() const { return static_cast<int>(members_.size()); }
    bool empty() const { return members_.empty(); }
    engine::Vector<Bubble> list() const { return members_.values(); }

private:
    engine::Map<const Bubble*, Bubble> members_;
};
