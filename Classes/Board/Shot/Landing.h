#pragma once

#include "Board/BoardComponent.h"
#include "Board/Grid/BubbleSet.h"

/// The moment at which a shot takes its cell: it looks at the neighbourhood in a fixed order, sets off what it finds,
/// and hands what is to go to the clearing. It lives for that one call. A plain landing closes itself; one that starts
/// a blast leaves that to the blast.
class Landing : private BoardComponent {
public:
    Landing(Board& board, Bubble& shot, int index) : BoardComponent(board), shot_(shot), index_(index) {}

    void addNew();

private:
    void takeCell();
    void replace(Bubble& occupant);
    /// False when there is no black hole to take the shot.
    bool fallIntoBlackHole();
    void findGroup();
    void lookAround();
    bool isPlain() const;

    void landPlainly();
    /// Whether there was any.
    bool clearTouchedPickUps();
    void clearAfterPassing();
    /// Whether anything was cleared.
    bool clearLoneShot(bool hasPassed);
    /// Whether the shot had nothing to hang from, and drops.
    bool dropIfLoose();
    void showNoMatch();

    void landSpecially();
    void collectTouchedShots();
    /// For a group too small to burst by itself.
    void actByProps();
    void clearWithoutMatch();
    int clearMatch();
    void setOffBombs(int bursting);

    bool touchesLightBomb() const { return lightBombCell_ != rules::kNoCell; }
    bool isMatch() const { return groupSize_ >= kSmallestMatch; }
    /// Takes the mark off every member of the group but the broken wood.
    void unmarkGroup();
    void removeBrokenWood();
    void popOnThorn();

    static constexpr int kSmallestMatch = 3;

    Bubble& shot_;
    const int index_;
    int bottomLine_ = 0;

    /// Broken wood joins the group, but does not count towards its size.
    BubbleSet group_;
    int groupSize_ = 0;
    bool isGroupCleared_ = false;

    bool touchesCloud_ = false;
    bool touchesThorn_ = false;
    bool touchesWood_ = false;
    bool touchesBomb_ = false;
    int lightBombCell_ = rules::kNoCell;
    engine::RefPtr<Bubble> paint_;
    engine::Vector<Bubble> brokenWood_;
    engine::Vector<Bubble> threeMores_;
    engine::Vector<Bubble> addLesses_;
    engine::Vector<Bubble> quimbs_;
};
