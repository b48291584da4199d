#pragma once

#include "Editor/Controls/EditButton.h"
#include "Foundation/GameCodes.h"
#include "engine/text/EditBox.h"

class LevelCfg;

/// The controls for all of a level but its layout: three switches, and boxes for the limit and the star scores.
class LevelSettings : public engine::Node {
public:
    static LevelSettings* create(const LevelCfg& level) { return engine::make<LevelSettings>(level); }
    explicit LevelSettings(const LevelCfg& level);

    GameMode getGameMode() const { return gameMode_; }
    /// A box without a number counts as 0.
    void writeTo(LevelCfg& level) const;

private:
    void addSwitches();
    void initEditBox(const LevelCfg& level);
    void refreshSwitches();

    /// Time mode is kept until the first tap, but cannot be chosen.
    void modeChangeCallBack() { gameMode_ = gameMode_ == GameMode::Bubble ? GameMode::Dragon : GameMode::Bubble; }
    void colorChangeCallBack() { isContainColor_ = !isContainColor_; }
    void hardChangeCallBack() { isHardMode_ = !isHardMode_; }

    GameMode gameMode_;
    bool isContainColor_;
    bool isHardMode_;
    engine::RefPtr<EditButton> modeItem_;
    engine::RefPtr<EditButton> colorItem_;
    engine::RefPtr<EditButton> hardItem_;
    engine::Vector<engine::EditBox> boxes_;
};
