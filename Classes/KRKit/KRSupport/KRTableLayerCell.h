#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace korvane {

/// One row of a KRTableLayer, which gives it its place and size. It may have a background that shows while pressed.
class KRTableLayerCell : public engine::Node {
public:
    static KRTableLayerCell* create(std::string reuseIdentifier);
    bool init(std::string reuseIdentifier);

    const std::string& getReuseIdentifier() const { return reuseIdentifier_; }

    bool getIsSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated);
    engine::Node* getSelectedBGNode() const { return selectedBackground_; }
    void setSelectedBGNode(engine::Node* background);

    void setContentSize(engine::Size size) override;

private:
    std::string reuseIdentifier_;
    engine::RefPtr<engine::Node> selectedBackground_;
    bool selected_ = false;
};

} // namespace korvane
