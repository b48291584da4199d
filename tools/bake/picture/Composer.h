#pragma once

#include <set>
#include <string>

#include "tools/bake/picture/Lettering.h"
#include "tools/bake/source/Content.h"

namespace bake {

/// Turns the recipe of one picture into plain SVG: parts put in, parameters and colours substituted, captions set.
class Composer {
public:
    /// Setting letters is slow. To learn whether a picture has changed it is enough to describe them.
    enum class Letters { Drawn, Described };

    Composer(const Content& content, Letters letters) : content_(content), letters_(letters) {}

    Figure compose(const PictureRecipe& recipe);

private:
    /// One use of a drawing, with the ids that are private to it.
    struct Instance {
        std::string idPrefix;
        std::string language;
        std::set<std::string> definedIds;
        std::set<std::string> wantedIds;
        std::string svg;
    };

    std::string makeIdPrefix();
    Figure draw(const std::string& name, const std::string& folder, const Params& arguments);
    Figure drawLetters(const std::string& kind, const Params& arguments);
    Figure drawSymbol(const SvgElement& symbol, const Params& arguments);
    void addWantedDefs(const SvgFile& user, const Scope& scope, Instance& instance);

    void addChildren(const SvgElement& parent, Scope& scope, Instance& instance);
    void addRepeated(const SvgElement& element, Scope& scope, Instance& instance);
    void addElement(const SvgElement& element, Scope& scope, Instance& instance);
    void addPart(const SvgElement& element, const Scope& scope, Instance& instance);
    std::string attribute(std::string_view name, std::string value, Instance& instance) const;

    const Content& content_;
    Letters letters_;
    int instanceCount_ = 0;
    int depth_ = 0;
};

} // namespace bake
