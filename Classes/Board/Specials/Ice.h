#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// Ice, which a match only cracks, and layered ice, which thaws shot by shot and then freezes its neighbours.
class Ice : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    static void createLimitIceArmature(Bubble& bubble);

    /// Breaks the ice on a bubble.
    void doIceRemoveAction(Bubble& bubble);
    /// Thaws layered ice by one layer; the last one bursts.
    void updateLimitIceStatus(Bubble& bubble);
    /// The sound of layered ice, if a bursting bubble has any.
    void playIceEffect(const Bubble& bubble);

    /// Whether the ice of the bubbles that drop in this clear has been heard.
    bool getIsIceAction() const { return isIceAction_; }
    void setIsIceAction(bool hasSounded) { isIceAction_ = hasSounded; }

private:
    /// The sound and the splinters of breaking ice.
    void bubbleIceAction(const Bubble& bubble);
    void doLimitIceBombAction(Bubble& bubble);
    /// Freezes a bubble and its neighbours.
    void reflectIceBubble(Bubble& bubble);
    /// Plain ice takes the place of whatever else a colour bubble wore.
    void makeRoomForIce(Bubble& bubble);

    bool isIceAction_ = false;
};
