#pragma once

#include <optional>

#include "Editor/Controls/LevelSettings.h"
#include "Editor/Grid/CellEditor.h"
#include "Editor/Grid/EditGrid.h"
#include "Foundation/Config/LevelCfg.h"
#include "GameUtil/ScreenArt.h"
#include "engine/scene/Scene.h"

/// The editing screen of one level: the palette, the grid, and the controls below it. Both ways out, "Back" and
/// "Play", first copy the screen into the configuration's own record of the level and write that to a file.
class LevelEditLayer : public engine::Layer {
public:
    /// Of the fades to and from this screen.
    static constexpr float kFadeSeconds = 0.5f;

    static engine::Scene* scene(int level);
    static LevelEditLayer* create(int level);
    bool init(int level);

    /// The record that saving writes the screen into.
    LevelCfg* getLevelCfg() const { return levelCfg_; }
    void setLevelCfg(LevelCfg* config) { levelCfg_ = config; }
    EditGrid& getGrid() const { return *grid_; }
    CellEditor& getCellEditor() { return *cellEditor_; }

    /// False when the file could not be written; the record has the edits all the same.
    bool saveItemCallBack();
    void backItemCallBack();
    void playItemCallBack();

private:
    void loadResources();
    /// The palette, the grid and the buttons.
    void initLayer();
    /// The level's settings and cells.
    void initWithLevelCfg();
    engine::Node* addDesk();
    void addRowTools();
    void addExits();
    EditButton* addButton(EditButton::Look look, const char* key, engine::Point pixels, std::function<void()> onPress);
    void refreshTitle();
    int countAnimals() const;
    void leaveFor(engine::Scene* next, bool isWritten);

    int level_ = 0;
    engine::RefPtr<LevelCfg> levelCfg_;
    ScreenArt art_;
    /// Everything but the background, scaled as a whole.
    engine::RefPtr<engine::Node> desk_;
    engine::RefPtr<EditGrid> grid_;
    std::optional<CellEditor> cellEditor_;
    engine::RefPtr<LevelSettings> settings_;
    engine::RefPtr<engine::Menu> menu_;
    engine::RefPtr<EditButton> showAddLessItem_;
    engine::RefPtr<EditButton> addOneTwoItem_;
    engine::RefPtr<engine::SystemLabel> titleLabel_;
};
