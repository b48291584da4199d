#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "KRKit/KRSupport/KRLetterLabel.h"
#include "KRKit/KRSupport/KRTextLayout.h"

namespace engine {
class Texture;
}

/// A text in a bitmap font, wrapped to a width and aligned. The width is measured on the scaled label, so a new scale
/// wraps the text again. English breaks at spaces; every other language between any two characters, unless told not to.
class KRLabelBMFont : public korvane::KRLetterLabel {
public:
    static constexpr float kNoWrapping = -1;

    /// A label without a font, which shows nothing until it gets one.
    static KRLabelBMFont* create() { return create({}, {}); }
    /// Null when the font cannot be loaded. `imageOffset` is added to every glyph's place in the atlas, in points.
    static KRLabelBMFont* create(std::string_view text, const std::string& fontFile, float width = kNoWrapping,
                                 KRTextAlignment alignment = KRTextAlignment::Left, engine::Point imageOffset = {});
    bool initWithString(std::string_view text, const std::string& fontFile, float width, KRTextAlignment alignment,
                        engine::Point imageOffset);

    /// Without `update` the text is shown as it is, unwrapped and at the left, until the next layout brings back
    /// getString().
    void setString(std::string_view text, bool update = true);
    void setCString(std::string_view text) { setString(text); }
    void setAlignment(KRTextAlignment alignment);
    /// In points; 0 or less for no wrapping.
    void setWidth(float width);
    void setLineBreakWithoutSpace(bool breakAnywhere);
    /// In pixels of the font; a positive one draws the lines closer together. Only the glyphs are placed again, so the
    /// lines stay at the left until the next layout aligns them.
    void setLineKerning(float kerning);
    float getLineKerning() const { return lineKerning_; }

    const std::string& getFntFile() const { return fontFile_; }
    /// Keeps the line breaks, and places the lines at the left as a new line kerning does. A font that cannot be
    /// loaded changes nothing.
    void setFntFile(const std::string& fontFile);
    const engine::BitmapFont* getConfiguration() const { return font_.get(); }
    /// Empties the cache of font descriptions.
    static void purgeCachedData();

    /// Wraps the text and places its glyphs.
    void updateLabel();

    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setAnchorPoint(engine::Point anchor) override;
    /// Both answer false; tint and opacity still reach the glyphs, as the setters decided.
    bool isCascadeOpacityEnabled() const override { return false; }
    bool isCascadeColorEnabled() const override { return false; }

private:
    bool loadFont(const std::string& fontFile);
    void createFontChars(KRTextAlignment alignment);
    void reportMissingGlyphs() const;

    std::string fontFile_;
    std::shared_ptr<const engine::BitmapFont> font_;
    engine::RefPtr<engine::Texture> atlas_;
    /// The text as it is shown, with the line feeds of the wrapping.
    std::u32string laidOutText_;
    float width_ = kNoWrapping;
    KRTextAlignment alignment_ = KRTextAlignment::Center;
    bool breakAnywhere_ = false;
    float lineKerning_ = 0;
    engine::Point imageOffset_;
};
