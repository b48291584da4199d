#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/source/DrawingLibrary.h"
#include "tools/bake/source/Manifest.h"
#include "tools/bake/source/Style.h"
#include "tools/bake/source/TextTable.h"

namespace bake {

/// Everything in the content folder, read and ready for any number of threads to use.
class Content {
public:
    /// `folder` ends in "/". Throws an Error at the first source that cannot be read.
    explicit Content(const std::string& folder);

    const std::string& getFolder() const { return folder_; }
    const Functions& getFunctions() const { return functions_; }
    const Params& getLists() const { return lists_; }
    const TextTable& getTexts() const { return texts_; }
    const DrawingLibrary& getDrawings() const { return drawings_; }
    const std::vector<Block>& getBlocks() const { return blocks_; }
    /// From the content's root.
    const std::vector<std::string>& getScores() const { return scores_; }

    /// The style that `params` name under "style", changed by the other keys among them.
    Style getStyle(const Params& params) const;

private:
    void readSource(const std::string& name);
    void addStyle(const std::string& name, const std::string& keys);

    std::string folder_;
    Functions functions_;
    Params lists_;
    std::map<std::string, Style> styles_;
    TextTable texts_;
    DrawingLibrary drawings_;
    std::vector<Block> blocks_;
    std::vector<std::string> scores_;
};

} // namespace bake
