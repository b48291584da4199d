#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/text/TextStyle.h"

namespace engine {

class EditBox;
class SystemLabel;

class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox*) {}

protected:
    ~EditBoxDelegate() = default;
};

/// One line of text that the player types, with its anchor in the middle. A tap gives it the keyboard; the return key,
/// a touch elsewhere or leaving the stage takes that away.
class EditBox : public Layer {
public:
    enum class Key { Backspace, Return };

    /// `background`, usually a StretchSprite, is given the box's size; it may be null.
    static EditBox* create(Size size, Node* background) { return make<EditBox>(size, background); }
    EditBox(Size size, Node* background);

    /// The keyboard, as shell and driver feed it. Both do nothing unless a box is being edited.
    static void typeText(std::string_view utf8);
    static void pressKey(Key key);
    static bool isAnyEditing();

    const std::string& getText() const { return text_; }
    void setText(std::string text);
    /// Shown in grey while the text is empty.
    void setPlaceholder(std::string placeholder);
    void setFont(std::string fontName, float fontSize);
    void setFontColor(Color3 color);
    /// Whether only digits can be typed, after a minus sign at the start.
    void setNumeric(bool numeric) { numeric_ = numeric; }
    /// In characters.
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    /// Not retained.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    ~EditBox() override;

private:
    bool isHit(const Touch& touch) const;
    void beginEditing();
    void endEditing();
    void edit(std::string text);
    void showText();

    RefPtr<SystemLabel> label_;
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    std::string placeholder_;
    Color3 fontColor_;
    std::size_t maxLength_ = std::string::npos;
    bool numeric_ = false;
};

} // namespace engine
