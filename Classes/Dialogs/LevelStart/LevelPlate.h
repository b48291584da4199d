#pragma once

#include <string>

#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "engine/render/Sprite.h"

// What the dialogs before and after a level both show. They load the sheets "AlertButton", "AlertButtonHard" and
// "FontLevel".

/// The frame as it is, or a hard level's twin of it: "AlertButton/star_bg.png", "AlertButtonHard/star_bg_hard.png".
std::string levelArt(std::string frame, bool hard);
/// The texture of the large panel.
const char* largePanelFile(bool hard = false);

/// A number in the level font, anchored at its middle.
korvane::KRLabelSpriteFrame* levelFontLabel(int number, bool hard);
/// Adds the ribbon that says "Level 12" at the top of a large panel.
engine::Sprite* initLevelSprite(engine::Node* panel, int level, bool hard);
/// Adds the nth star earned, from 1. The row fills from the right in Arabic.
engine::Sprite* addLevelStar(engine::Node* panel, int n, int zOrder = 0);
