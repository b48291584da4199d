#pragma once

#include "engine/input/Menu.h"

class CellEditor;

/// The buttons above the grid, one for each thing that can be put on a cell.
class Palette : public engine::Menu {
public:
    /// The editor has to outlive the palette's time on stage.
    static Palette* create(CellEditor& editor) { return engine::make<Palette>(editor); }
    explicit Palette(CellEditor& editor);

private:
    void addKinds();
    void addCovers();
    void addMarks();
    void addHalves();
    void addLocks();
    void addChangeColor();

    void addItem(const std::function<engine::Node*()>& createImage, std::function<void()> onPress);
    /// Fits an item into the next free slot.
    void place(engine::MenuItemSprite* item);

    CellEditor& editor_;
    int nextSlot_ = 0;
};
