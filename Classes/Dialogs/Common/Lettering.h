#pragma once

#include <string>

#include "KRKit/KRSupport/KRLabelBMFont.h"
#include "engine/text/SystemLabel.h"

/// The labels of running text. Bitmap fonts cannot shape Arabic, so that is set in a system font.
namespace ui {

/// Of system-font text on parchment, and on the panel of a hard level.
inline constexpr engine::Color3 kInkColor{107, 58, 28};
inline constexpr engine::Color3 kLightInkColor{255, 244, 214};

bool isArabic();
/// Simplified or traditional.
bool isChinese();

/// The current language's ".fnt" files: one for headings and goals, and a smaller one for descriptions.
std::string missionsFont();
std::string contentFont();
/// The texture that a bitmap font loads.
std::string fontTexture(const std::string& fontFile);

/// Never null, and anchored at its middle. Only Chinese is wrapped inside words.
KRLabelBMFont* bitmapLabel(const std::string& text, const std::string& fontFile, float width,
                           KRTextAlignment alignment = KRTextAlignment::Center);
engine::SystemLabel* arabicLabel(const std::string& text, float size, engine::Color3 color = kInkColor,
                                 engine::TextAlignment alignment = engine::TextAlignment::Center);

} // namespace ui
