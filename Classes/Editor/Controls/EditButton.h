#pragma once

#include <functional>
#include <string>

#include "engine/input/MenuItem.h"
#include "engine/text/SystemLabel.h"

/// A plate with a line of system-font text, which shrinks to fit.
class EditButton : public engine::MenuItemSprite {
public:
    enum class Look { Line, Tool, Setting, Back, Play };

    static EditButton* create(Look look, std::function<void()> onPress) {
        return engine::make<EditButton>(look, std::move(onPress));
    }
    EditButton(Look look, std::function<void()> onPress);

    void setText(const std::string& text);
    /// Shows one of the editor's texts.
    void setKey(const std::string& key) { setText(textFor(key)); }

    static std::string textFor(const std::string& key);

private:
    engine::RefPtr<engine::SystemLabel> label_;
};
