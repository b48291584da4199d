/*
 * Lets the player edit one line of text shown by a label, with the keyboard going to the single
 * box that a file-wide pointer names. A touch that ends on a box makes it the edited one, after
 * the previous box has stopped. Typed text and Backspace each build a new string for edit, which
 * stores it through setText and then tells the delegate. A direct setText tells nobody.
 */
#include "engine/text/EditBox.h"

#include <glib.h>

#include "engine/render/Renderer.h"
#include "engine/text/SystemLabel.h"

namespace engine {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
constexpr int kBackgroundZ = -1;
constexpr Color3 kPlaceholderColor{166, 166, 166};

// Not retained. The destructor clears it, so it cannot outlast its box.
EditBox* editedBox = nullptr;

} // namespace

EditBox::EditBox(Size size, Node* background) : label_(SystemLabel::create("", "", size.height * 2 / 3)) {
    setContentSize(size);
    setIgnoreAnchorForPosition(false);
    setTouchEnabled(true);
    if (background) {
        background->setContentSize(size);
        background->setPosition(size.center());
        addChild(background, kBackgroundZ);
    }
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition({kPadding, size.height / 2});
    addChild(label_);
}

EditBox::~EditBox() {
    if (editedBox == this) editedBox = nullptr;
}

bool EditBox::isAnyEditing() {
    return editedBox != nullptr;
}

void EditBox::typeText(std::string_view utf8) {
    // The reference keeps the box alive if its delegate removes it from the scene during a
    // callback.
    const RefPtr<EditBox> box = editedBox;
    // One invalid byte turns down the whole input.
    if (!box || !g_utf8_validate_len(utf8.data(), utf8.size(), nullptr)) return;
    std::string text = box->text_;
    for (const char* at = utf8.data(); at != utf8.data() + utf8.size(); at = g_utf8_next_char(at)) {
        // A number may be negative.
        const bool allowed = box->numeric_ ? g_ascii_isdigit(*at) || (*at == '-' && text.empty())
                                           : g_unichar_isprint(g_utf8_get_char(at));
        // Counted again for each character because the text grows: with a limit of 5, typing "xyz"
        // after "abc" leaves "abcxy".
        const auto length = static_cast<std::size_t>(g_utf8_strlen(text.c_str(), -1));
        if (allowed && length < box->maxLength_) text.append(at, g_utf8_next_char(at) - at);
    }
    box->edit(std::move(text));
}

void EditBox::pressKey(Key key) {
    const RefPtr<EditBox> box = editedBox;
    if (!box) return;
    if (key == Key::Return) {
        box->endEditing();
        if (box->delegate_) box->delegate_->editBoxReturn(box);
        return;
    }
    const char* start = box->text_.c_str();
    // Steps back over a whole character, so "é" loses both its bytes. An empty text gives null and
    // stays as it is.
    if (const char* last = g_utf8_find_prev_char(start, start + box->text_.size())) box->edit({start, last});
}

void EditBox::setText(std::string text) {
    text_ = std::move(text);
    showText();
}

void EditBox::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    showText();
}

void EditBox::setFont(std::string fontName, float fontSize) {
    label_->setStyle({std::move(fontName), fontSize});
    showText();
}

void EditBox::setFontColor(Color3 color) {
    fontColor_ = color;
    showText();
}

bool EditBox::isHit(const Touch& touch) const {
    return isVisibleInTree() && Rect({}, getContentSize()).contains(convertToNodeSpace(touch.location));
}

// A touch outside stops the editing at once, while one inside starts it only if it also ends
// inside.
bool EditBox::onTouchBegan(const Touch& touch) {
    if (isHit(touch)) return true;
    endEditing();
    return false;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (isHit(touch)) beginEditing();
}

void EditBox::onExit() {
    endEditing();
    Layer::onExit();
}

void EditBox::beginEditing() {
    if (editedBox == this) return;
    if (editedBox) editedBox->endEditing();
    editedBox = this;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (editedBox != this) return;
    // Cleared before the delegate is told, so isAnyEditing is already false inside that callback
    // unless another box has begun.
    editedBox = nullptr;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::edit(std::string text) {
    if (text == text_) return;
    setText(std::move(text));
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::showText() {
    label_->setString(text_.empty() ? placeholder_ : text_);
    label_->setColor(text_.empty() ? kPlaceholderColor : fontColor_);
    const float room = getContentSize().width - 2 * kPadding;
    const float width = label_->getContentSize().width;
    // A box 200 wide leaves room for 188, so a label 376 wide is shown at half size.
    label_->setScale(width > room ? room / width : 1);
}

void EditBox::draw(Renderer& renderer, const Affine& toWorld) {
    if (editedBox != this) return;
    // The label holds the placeholder while the text is empty, so its right edge would put the
    // caret in the wrong place.
    const Point foot{text_.empty() ? kPadding : label_->getBoundingBox().maxX(), kPadding};
    renderer.drawRect(toWorld * Affine::placing(foot, 0, 1, 1), {kCaretWidth, getContentSize().height - 2 * kPadding},
                      {fontColor_.r, fontColor_.g, fontColor_.b, 255});
}

} // namespace engine
