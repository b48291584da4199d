/*
 * Builds a dialog out of drawn shapes and system labels. The constructor shades the game and has
 * card() stack the title, picture, message and buttons on a sheet; card() measures the rows before
 * it places them, so each must have its content size by then. An answer leaves through listener_,
 * from a button, cancel() or the end of the video's timer. The overlay does not close itself: Host
 * keeps the first answer and hands it on before the next frame.
 */
#include "shell/host/DialogOverlay.h"

#include <climits>

#include "engine/actions/Actions.h"
#include "engine/input/Menu.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/PolygonNode.h"
#include "engine/scene/View.h"
#include "engine/text/SystemLabel.h"

using namespace engine;
using namespace engine::actions;

namespace {

// The rows' width; the sheet adds kPadding on both sides, 336 + 2 * 26 = 388.
constexpr float kContentWidth = 336;
constexpr float kPadding = 26;
constexpr float kGap = 18;
constexpr float kVideoSeconds = 4;

constexpr Color4 kPaper{252, 249, 242, 255};
constexpr Color4 kAccent{40, 130, 110, 255};
constexpr Color4 kQuiet{228, 223, 212, 255};
constexpr Color4 kScreen{36, 44, 84, 255};
constexpr Color3 kInk{52, 46, 62};
constexpr Color4 kBalls[] = {{247, 130, 190, 255}, {238, 84, 80, 255},   {252, 206, 66, 255},
                             {84, 168, 244, 255},  {166, 114, 232, 255}, {112, 204, 96, 255}};

// The centers run counterclockwise from the top right, so that corner n sweeps from 90 * n degrees
// to 90 degrees further. A radius of half the size makes a circle.
Node* roundedBox(Size size, float radius, Color4 color) {
    constexpr int kCornerSteps = 10;
    const Point centers[] = {{size.width - radius, size.height - radius},
                             {radius, size.height - radius},
                             {radius, radius},
                             {size.width - radius, radius}};
    auto* box = PolygonNode::create();
    // Polygons have hard edges; fainter copies around the shape smooth them.
    for (const auto& [growth, strength] : {std::pair{0.5f, 0.3f}, {0.25f, 0.5f}, {0.f, 1.f}}) {
        std::vector<Point> outline;
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= kCornerSteps; ++step) {
                // Step 5 of corner 1 gives 90 * 1.5 = 135 degrees, up and to the left of the top
                // left center.
                const float angle = toRadians(90 * (corner + static_cast<float>(step) / kCornerSteps));
                outline.push_back(centers[corner] + Point(std::cos(angle), std::sin(angle)) * (radius + growth));
            }
        }
        // An opaque color gets alpha 76, 127 and at last 255. The exact shape comes last, over the
        // wider, fainter ones.
        box->addPolygon(outline, {color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * strength)});
    }
    // The growth is left out, so layouts see the size that was asked for.
    box->setContentSize(size);
    return box;
}

void addCentered(Node* parent, Node* child, Point center) {
    child->setAnchorPoint(kAnchorCenter);
    child->setPosition(center);
    parent->addChild(child);
}

/// Null for an empty text.
Node* label(const std::string& text, float fontSize, Color3 color, float width = 0) {
    if (text.empty()) return nullptr;
    auto* label = SystemLabel::create(text, "Arial", fontSize, {width, 0});
    label->setColor(color);
    return label;
}

/// A row of balls that hop one after the other.
Node* hoppingBalls(float diameter, float hop) {
    const float pitch = diameter * 1.4f;
    auto* row = Node::create();
    // The height includes the hop, so the rows around it are not jumped into. Six balls of 34 have
    // a pitch of 47.6 and take 285.6, which fits into kContentWidth.
    row->setContentSize({pitch * std::size(kBalls), diameter + hop});
    for (int i = 0; i < std::ssize(kBalls); ++i) {
        Node* ball = roundedBox({diameter, diameter}, diameter / 2, kBalls[i]);
        const float shine = diameter / 4;
        addCentered(ball, roundedBox({shine, shine}, shine / 2, {255, 255, 255, 150}), Point(0.34f, 0.68f) * diameter);
        addCentered(row, ball, {pitch * (i + 0.5f), diameter / 2});
        // The first delay stands outside the repetition and runs once. Every ball then has the
        // same cycle of 0.9 seconds, so they stay 0.1 apart.
        ball->runAction(sequence(delay(0.1f * i), repeatForever(sequence(jumpBy(0.6f, {}, hop, 1), delay(0.3f)))));
    }
    return row;
}

MenuItem* button(const std::string& caption, float width, bool leading, MenuItem::Callback callback) {
    const auto face = [&](Color4 color) { return roundedBox({width, 52}, 14, color); };
    const Color4 pressed = leading ? Color4{28, 100, 84, 255} : Color4{204, 198, 184, 255};
    auto* item = MenuItemSprite::create(face(leading ? kAccent : kQuiet), face(pressed), std::move(callback));
    // Not null here, because createButtons() drops choices without a caption.
    Node* text = label(caption, 21, leading ? kWhite : kInk);
    // Long captions shrink to leave a margin, and short ones are never enlarged: on a button 159
    // wide, a caption of 188 is scaled to 141 / 188 = 0.75.
    text->setScale(std::min(1.f, (width - kGap) / text->getContentSize().width));
    text->setZOrder(1);
    addCentered(item, text, item->getContentCenter());
    return item;
}

/// Stacks the rows, from the top, on a sheet of paper. Null rows are skipped.
Node* card(std::vector<Node*> rows) {
    std::erase(rows, nullptr);
    // Starts one gap short because the loop adds a gap for every row, the last included. Rows of
    // 30 and 52 give 34 + 48 + 70 = 152, which is 26 + 30 + 18 + 52 + 26.
    float height = 2 * kPadding - kGap;
    for (const Node* row : rows) height += row->getContentSize().height + kGap;

    Node* paper = roundedBox({kContentWidth + 2 * kPadding, height}, 22, kPaper);
    float top = height - kPadding;
    for (Node* row : rows) {
        // y grows upwards, so a row's center lies half its height below the current top.
        addCentered(paper, row, {paper->getContentCenter().x, top - row->getContentCenter().y});
        top -= row->getContentSize().height + kGap;
    }
    return paper;
}

} // namespace

DialogOverlay::DialogOverlay(ShellDialog dialog, Listener listener)
    : dialog_(std::move(dialog)), listener_(std::move(listener)) {
    // Ahead of the game's own layers; as onTouchBegan() accepts every touch, none gets through to
    // them.
    setTouchPriority(INT_MIN);
    setTouchEnabled(true);

    const bool isVideo = dialog_.kind == DialogKind::Video;
    auto* shade = ColorLayer::create({12, 10, 24, 0});
    shade->runAction(fadeTo(0.15f, isVideo ? 235 : 160));
    addChild(shade);

    Node* picture = isVideo ? createVideo() : nullptr;
    if (dialog_.kind == DialogKind::Waiting) picture = hoppingBalls(18, 16);
    Node* sheet = card({label(dialog_.title, 27, kInk, kContentWidth), picture,
                        label(dialog_.message, 19, kInk, kContentWidth), createButtons()});
    addCentered(this, sheet, winSize().center());
    sheet->setScale(0.92f);
    sheet->runAction(sineOut(scaleTo(0.15f, 1)));
}

void DialogOverlay::cancel() {
    // The waiting screen has no answer for the player to give, so the back key is swallowed there.
    if (dialog_.kind != DialogKind::Waiting) listener_(DialogAnswer::Declined);
}

Node* DialogOverlay::createButtons() {
    std::vector<std::pair<std::string, DialogAnswer>> choices = {{dialog_.decline, DialogAnswer::Declined},
                                                                 {dialog_.accept, DialogAnswer::Accepted}};
    std::erase_if(choices, [](const auto& choice) { return choice.first.empty(); });
    if (choices.empty()) return nullptr;

    // The menu registers after the overlay, so it is asked first at the same priority.
    auto* menu = Menu::create();
    menu->setTouchPriority(INT_MIN);
    // Buttons and the gaps between them fill the content width exactly: one is 336 wide, two are
    // 354 / 2 - 18 = 159 each.
    const float width = (kContentWidth + kGap) / static_cast<float>(choices.size()) - kGap;
    for (const auto& [caption, answer] : choices) {
        // The answer is copied, since choices is gone by the time a button is pressed.
        const auto respond = [this, answer = answer](MenuItem*) { listener_(answer); };
        menu->addChild(button(caption, width, answer == DialogAnswer::Accepted, respond));
    }
    menu->alignItemsHorizontally(kGap);

    // The wrapper gives card() a size to measure and the menu a center to sit on.
    auto* row = Node::create();
    row->setContentSize({kContentWidth, menu->getChildren().front()->getContentSize().height});
    menu->setPosition(row->getContentCenter());
    row->addChild(menu);
    return row;
}

Node* DialogOverlay::createVideo() {
    Node* screen = roundedBox({kContentWidth, 200}, 14, kScreen);
    addCentered(screen, hoppingBalls(34, 70), {kContentWidth / 2, 116});

    const Size barSize{kContentWidth - 2 * kPadding, 6};
    Node* track = roundedBox(barSize, 1, {82, 92, 140, 255});
    addCentered(screen, track, {kContentWidth / 2, kPadding});
    Node* progress = roundedBox(barSize, 1, kPaper);
    progress->setScaleX(0);
    // Takes as long as the timer below, so the bar is full just when the video counts as watched.
    progress->runAction(scaleTo(kVideoSeconds, 1, 1));
    track->addChild(progress);

    // Watching to the end accepts without a press; a decline before that reaches the listener
    // first.
    runAction(after(kVideoSeconds, [this] { listener_(DialogAnswer::Accepted); }));
    return screen;
}
