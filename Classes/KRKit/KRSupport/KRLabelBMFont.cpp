/*
 * Turns a text into glyph sprites in two steps. updateLabel() converts text_ to characters and
 * wraps them into laidOutText_; createFontChars() then places a letter for each glyph of that
 * result. A setter that can change the wrapping or the alignment goes through both steps, while a
 * new line kerning, or a new font for a text already laid out, goes straight to the second and so
 * keeps the breaks. Without a font neither step does anything.
 */
#include "KRKit/KRSupport/KRLabelBMFont.h"

#include "KRKit/Language/KRLanguageHelper.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/text/BitmapFontCache.h"
#include "engine/text/Characters.h"

using namespace engine;
using namespace korvane;

namespace {

/// Misuse is reported and then tolerated; the line tells one report from another.
void reportMisuse(const char* function, int line, const char* message) {
    log("Classes/KRKit/KRSupport/KRLabelBMFont, %s, line %d: %s", function, line, message);
}

} // namespace

KRLabelBMFont* KRLabelBMFont::create(std::string_view text, const std::string& fontFile, float width,
                                     KRTextAlignment alignment, Point imageOffset) {
    return engine::create<KRLabelBMFont>(&KRLabelBMFont::initWithString, text, fontFile, width, alignment, imageOffset);
}

bool KRLabelBMFont::initWithString(std::string_view text, const std::string& fontFile, float width,
                                   KRTextAlignment alignment, Point imageOffset) {
    if (font_) reportMisuse(__func__, 123, "re-init is no longer supported");
    if (fontFile.empty() && !text.empty()) reportMisuse(__func__, 124, "Invalid params for KRLabelBMFont");
    // An empty file name skips the loading, so the label is still created, just without a font.
    if (!fontFile.empty() && !loadFont(fontFile)) return false;

    // The layout that setString() starts reads these four, so they have to be set before it.
    width_ = width;
    alignment_ = alignment;
    imageOffset_ = imageOffset;
    breakAnywhere_ = KRLanguageHelper::getCurrentLanguage() != KRLanguageType::English;
    setString(text);
    return true;
}

bool KRLabelBMFont::loadFont(const std::string& fontFile) {
    auto font = BitmapFontCache::shared().load(fontFile);
    Texture* atlas = font ? TextureCache::shared().load(font->atlas) : nullptr;
    // Description and atlas must both be there before a member is touched, so a failed load leaves
    // the old font, atlas and file name together.
    if (!atlas) return false;
    fontFile_ = fontFile;
    font_ = std::move(font);
    atlas_ = atlas;
    return true;
}

void KRLabelBMFont::setFntFile(const std::string& fontFile) {
    if (fontFile.empty() || fontFile == fontFile_) return;
    if (!loadFont(fontFile)) {
        reportMisuse(__func__, 921, "KRLabelBMFont: Impossible to create font. Please check file");
        return;
    }
    // Nothing is laid out while the label has no font, so a text given earlier is wrapped here for
    // the first time.
    if (laidOutText_.empty())
        updateLabel();
    else
        createFontChars(KRTextAlignment::Left);
    reportMissingGlyphs();
}

void KRLabelBMFont::purgeCachedData() {
    // A label in use keeps its font, because it holds a shared pointer of its own.
    BitmapFontCache::shared().removeAll();
}

void KRLabelBMFont::setString(std::string_view text, bool update) {
    if (update) {
        text_ = text;
        updateLabel();
    } else {
        laidOutText_ = toCharacters(text);
        createFontChars(KRTextAlignment::Left);
    }
    reportMissingGlyphs();
}

void KRLabelBMFont::setAlignment(KRTextAlignment alignment) {
    alignment_ = alignment;
    updateLabel();
}

void KRLabelBMFont::setWidth(float width) {
    width_ = width;
    updateLabel();
}

void KRLabelBMFont::setLineBreakWithoutSpace(bool breakAnywhere) {
    breakAnywhere_ = breakAnywhere;
    updateLabel();
}

void KRLabelBMFont::setLineKerning(float kerning) {
    lineKerning_ = kerning;
    createFontChars(KRTextAlignment::Left);
}

void KRLabelBMFont::setScale(float scale) {
    // The node takes the scale first, since updateLabel() reads it back through getScaleX().
    Node::setScale(scale);
    updateLabel();
}

void KRLabelBMFont::setScaleX(float scale) {
    Node::setScaleX(scale);
    updateLabel();
}

void KRLabelBMFont::setScaleY(float scale) {
    Node::setScaleY(scale);
    updateLabel();
}

void KRLabelBMFont::setAnchorPoint(Point anchor) {
    if (anchor == getAnchorPoint()) return;
    Node::setAnchorPoint(anchor);
    updateLabel();
}

void KRLabelBMFont::updateLabel() {
    if (!font_) return;
    laidOutText_ = toCharacters(text_);
    // A scale of 0 cannot be divided by, and a mirrored one would give a negative width; both
    // leave the text unwrapped.
    if (width_ > 0 && getScaleX() > 0) {
        // Example: a width of 100 points at content scale 2 and a label scale of 0.5 gives room
        // for 400 font pixels.
        const float pixels = width_ * View::shared().getContentScale() / getScaleX();
        laidOutText_ = wrapText(*font_, laidOutText_, pixels, breakAnywhere_);
    }
    createFontChars(alignment_);
}

void KRLabelBMFont::createFontChars(KRTextAlignment alignment) {
    if (!font_) return;
    const float pixelsPerPoint = View::shared().getContentScale();
    const KRTextLayout layout = layOutText(*font_, laidOutText_, alignment, lineKerning_);
    // All letters are hidden first, so those beyond the end of a shorter new text do not stay on
    // screen.
    hideLetters();
    for (const auto& [index, glyph, center] : layout.letters) {
        Rect rect = glyph->rect / pixelsPerPoint;
        // The offset is in points already, so it is added after the division.
        rect.origin += imageOffset_;
        showLetter(index, SpriteFrame::createWithTexture(atlas_, rect))->setPosition(center / pixelsPerPoint);
    }
    letters_->setContentSize(layout.size / pixelsPerPoint);
    setContentSize(layout.size / pixelsPerPoint);
}

void KRLabelBMFont::reportMissingGlyphs() const {
    if (!font_) return;
    for (const char32_t character : laidOutText_) {
        // Line feeds only break lines and need no glyph. A character that is missing twice in the
        // text is logged twice.
        if (character == '\n' || font_->findGlyph(character)) continue;
        log("createFontChars : KRLabelBMFont: Attempted to use character not defined in this bitmap: %d",
            static_cast<int>(character));
        reportMissing("glyph", toUtf8(character) + " in " + fontFile_);
    }
}
