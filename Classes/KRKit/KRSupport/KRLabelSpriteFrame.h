#pragma once

#include <string>
#include <string_view>

#include "KRKit/KRSupport/KRLetterLabel.h"

namespace korvane {

/// A label whose letters are the frames prefix + infix + character + ".png" of a sheet that is already loaded: the
/// game's counters, timers and prices. A character without a frame leaves a gap, as a space does.
class KRLabelSpriteFrame : public KRLetterLabel {
public:
    /// `textureFile` only says where the frames are.
    static KRLabelSpriteFrame* create(std::string_view text, std::string_view prefix, std::string_view textureFile = {},
                                      std::string_view infix = {});
    bool initWithString(std::string_view text, std::string_view prefix, std::string_view textureFile,
                        std::string_view infix);

    void setString(std::string_view text);
    /// The space between letters (x) and between lines (y); (0, 1) at first.
    void setCharacterOffset(engine::Point offset);
    /// Whether spaces, and characters without a frame, take no room.
    bool getIgnoreSpaceCharacter() const { return ignoreSpaces_; }
    void setIgnoreSpaceCharacter(bool ignore);

    /// Lays the text out again.
    void updateFontChars();

protected:
    virtual void createFontChars();
    /// Null for a space, and for a character without a frame.
    engine::SpriteFrame* frameFor(const std::string& character) const;

    engine::Point characterOffset_{0, 1};

private:
    std::string framePrefix_;
    bool ignoreSpaces_ = false;
};

} // namespace korvane
