#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// The bubbles that give three shots, give one, or take one. Each shot flies to the counter as an item.
class ShotCountBubbles : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void addAdd3Sprites(Bubble& bubble);
    /// The idle motion of a three-more bubble.
    static void reshowAdd3BubbleAction(Bubble& bubble);
    static void addAddLessBubble(Bubble& bubble);

    /// The bound ones next to a cell.
    engine::Vector<Bubble> checkAdd3Bubbles(int index) const;
    engine::Vector<Bubble> checkAddLessBubble(int index) const;
    /// Sends off the items of its kind; removing the bubble is up to the caller.
    void addBubbleTimeNumber(Bubble& bubble);

    /// Turns one more into one fewer, and back. The board takes no touches meanwhile.
    void changeAddLessBubbles(const engine::Vector<Bubble>& bubbles);

    /// The items in flight.
    int getAdd3Number() const { return add3Number_; }
    /// Whether the end of the level has to wait for items. If so, the last to arrive repeats the end check.
    bool holdsUpTheEnd() { return isWaitingUndo_ = add3Number_ > 0; }
    /// While one-more and one-fewer bubbles turn into each other.
    bool getIsDoingAddLessChange() const { return isDoingAddLessChange_; }

private:
    void changeAddLessBubble(Bubble& bubble);
    /// The flash of a switch, at a point of the page.
    void doAddLessChangeArmature(engine::Point point);
    void updateAddLessFlag() { isDoingAddLessChange_ = false; }
    static void playAddLessEffect();
    /// The bursts, at a point of the screen.
    void doAdd3BubbleAction(engine::Point point);
    void doAddLessBombAction(engine::Point point);
    /// Flies an item, which may be null, to the counter. `shots` is what its bubble was worth in all.
    void sendItem(engine::Node* item, engine::Point from, float wait, int shots);
    /// Holds an item back that starts together with another.
    float getAddLessDeltaTime();
    void addItemCallBack(int shots);
    void doAddLessFlyEndLabelAction(int shots);

    double lastItemTime_ = 0;
    int staggerCount_ = 0;
    int add3Number_ = 0;
    bool isWaitingUndo_ = false;
    bool isDoingAddLessChange_ = false;
};
