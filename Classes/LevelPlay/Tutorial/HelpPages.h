#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "KRKit/Language/KRLanguageHelper.h"
#include "engine/core/Geometry.h"

class HelpAlertLayer;

/// What the tutorial shows at one step, and which of the layer's builders draws it. A step has the number of the
/// level that it belongs to.
struct HelpPage {
    /// The step of the hint over the first play-on offer.
    static constexpr int kPlayOnStep = -1;

    enum class Form { Spotlight, Copies, Text, Swap, BankShot, StartBooster, BarBooster, PlayOn };
    /// The corner of the speech bubble at which the tutor sits. A roomy bubble is a little taller.
    enum class Speech { LeftUp, LeftUpRoomy, LeftDown, RightUp, RightDown };

    /// A cell of a level of eight or nine lines. Taller levels hold the same bubble as far from their bottom.
    struct Cell {
        int index;
        /// The frame that is drawn there above the shadow, and one to cover it.
        const char* copy = nullptr;
        const char* cover = nullptr;
        float scale = 1;
    };

    /// Pixels from the last cell to the arrow's tip.
    struct Offset {
        engine::Point phone;
        engine::Point tablet;
    };

    /// A set of languages.
    using Languages = unsigned;
    static constexpr Languages languages(std::initializer_list<korvane::KRLanguageType> members) {
        Languages set = 0;
        for (const korvane::KRLanguageType member : members) set |= 1u << static_cast<int>(member);
        return set;
    }

    int step;
    const char* textKey;
    Form form;
    Speech speech;
    void (HelpAlertLayer::*build)();
    /// Where the text runs longer or shorter, the other size of a bubble that comes in two.
    Languages otherSizeIn = 0;

    /// The bubble that the text of the language fits in.
    Speech speechIn(korvane::KRLanguageType language) const;

    static std::span<const HelpPage> all();
    /// Null for a step without a page.
    static const HelpPage* find(int step);
};
