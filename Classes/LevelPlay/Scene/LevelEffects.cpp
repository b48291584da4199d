/*
 * Runs action sequences on sprites that are put on the game layer and remove themselves at the
 * end. Callbacks inside the sequences update the score title and the board at the moment the
 * picture gets there, so the timing of the steps is also the timing of the counters. Those
 * callbacks hold a pointer to this object, which must therefore outlive the running actions.
 */
#include "LevelPlay/Scene/LevelEffects.h"

#include <algorithm>

#include "Board/BubbleLayer.h"
#include "Dialogs/Common/Widgets.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Hud/ScoreTitleLayer.h"
#include "LevelPlay/Scene/LevelScene.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Clock.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

// In seconds, both as the gap between two animals and as the time within which they count as freed
// together.
constexpr float kAnimalStagger = 0.08f;
constexpr float kLongestAnimalFlight = 0.66f;

/// An empty node stands in for a missing armature, so that the animal is still counted.
Node* addDragon(LevelScene& scene, const char* animation, Point position) {
    Armature* dragon = scene.art.createArmature("SaveDragon/SaveDragon");
    if (dragon) dragon->play(animation);
    return ui::put(&scene.layer, dragon ? dragon : Node::create(), position, level_z::kAnimals);
}

/// The Russian warning has its number in the middle of the sentence, so the two must move together.
template <class T>
T orInRussian(T usual, T russian) {
    return byLanguage(usual, {{KRLanguageType::Russian, russian}});
}

} // namespace

// The order staggers stars won at once: order 0 starts immediately, order 2 after 0.4 s. Growing,
// shrinking and flying then take 0.15 + 0.4 + 0.6 = 1.15 s, after which the title lights the star.
void LevelEffects::collectStar(int index, int order) {
    const Point start{winSize().width / 2, resNumber(500, 800)};
    Action* flight =
        spawn(moveTo(0.6f, scene_.title->getStarPointWithIndex(index)), rotateBy(0.6f, 720), scaleTo(0.6f, 0.5f));
    const auto collectStarCallBack = [this, index] { scene_.title->collectStarCallBack(index); };
    ui::put(&scene_.layer, "GameLayer/star_action.png", start, level_z::kStars)
        ->runAction(sequence(delay(order * 0.2f), scaleTo(0.15f, 3), sineOut(scaleTo(0.4f, 1)), sineOut(flight),
                             call(collectStarCallBack), removeSelf()));
}

void LevelEffects::addAnimals(Point position) {
    const Point goal = scene_.title->getStarPointWithIndex(ScoreTitleLayer::kGoalIconIndex);
    const float reach = resNumber({{100, 450}, {103, 500}, {107, 500}, {108, 550}, {2000, 700}});
    // The flight time grows with the distance up to a cap: with a reach of 450, a distance of 225
    // takes half of 0.66 s, and anything from 450 on takes the full 0.66 s.
    const float seconds = std::min((goal - position).length() / reach, 1.0f) * kLongestAnimalFlight;

    const auto changeAnimalsLabel = [this] { scene_.title->addCurrentAnimals(); };
    // The animal is counted as under way 0.9 s before it flies, and as arrived only in
    // showDragonLightArmature(). It flies to a point just beside the icon while growing, then
    // shrinks into the icon.
    addDragon(scene_, "DragonBomb", position)
        ->runAction(sequence(after(getSaveDragonDeltaTime() + 0.3f, changeAnimalsLabel), delay(0.9f),
                             sineOut(spawn(moveTo(seconds, goal + Point{-5, -15}), scaleTo(seconds, 1.5f))),
                             spawn(moveTo(0.2f, goal), scaleTo(0.2f, 0.2f)),
                             call([this] { showDragonLightArmature(); }), removeSelf()));
}

// Three animals freed together get 0, 0.08 and 0.16 s. The window runs from the first of the
// burst, not from the latest, so one freed 0.1 s after the first opens a new burst. A clock that
// was set back also starts a new one, as now would be below burstStart_.
float LevelEffects::getSaveDragonDeltaTime() {
    const double now = Clock::now();
    if (now >= burstStart_ && now - burstStart_ < kAnimalStagger) return ++animalsInBurst_ * kAnimalStagger;
    burstStart_ = now;
    animalsInBurst_ = 0;
    return 0;
}

void LevelEffects::showDragonLightArmature() {
    ScoreTitleLayer& title = *scene_.title;
    addDragon(scene_, "DragonLight", title.getStarPointWithIndex(ScoreTitleLayer::kGoalIconIndex))
        ->runAction(sequence(delay(1), removeSelf()));
    // The arrival is counted before the label is refreshed, so that the refresh can take it in.
    title.addViewAnimalNumbers();
    title.refreshGoalLabel();
}

void LevelEffects::showBubbleOrTimeLessLeftAction() {
    // Reads the flag and sets it in one step; resetBubbleOrTimeFlag() or reset() clears it.
    if (std::exchange(isWarning_, true)) return;
    const auto add = [this](const std::string& frame, float y, float scale) {
        Node* sprite = ui::put(&scene_.layer, frame, {winSize().width / 2, y}, level_z::kBoard);
        sprite->setOpacity(0);
        sprite->setScale(scale);
        return sprite;
    };

    const std::string words = byLanguage(localized("GameLayer/bubblesleft_{}.png"),
                                         {{KRLanguageType::TraditionalChinese, "GameLayer/bubblesleft_zh.png"}});
    // The words and the number below run apart but both last 1.7 s, so a changed duration belongs
    // in both. Only this sequence ends the warning through its callback.
    add(words, resNumber(540, 800), 0)
        ->runAction(
            sequence(spawn(fadeIn(0.3f), scaleTo(0.3f, 1.5f, 1.25f)), scaleTo(0.2f, 1), scaleTo(0.15f, 1.3f, 0.9f),
                     scaleTo(0.1f, 1), delay(0.5f), scaleTo(0.15f, orInRussian(1.2f, 1.3f), orInRussian(0.9f, 1.4f)),
                     spawn(scaleTo(0.3f, 0), fadeOut(0.3f)), call([this] { resetBubbleOrTimeFlag(); }), removeSelf()));

    Action* arrive = spawn(fadeIn(0.3f), scaleTo(0.3f, orInRussian(1.5f, 1.4f)));
    // The number leaves through the top edge, while the words vanish where they stand.
    Action* leave = spawn(moveTo(0.3f, {winSize().width / 2, winSize().height}), scaleTo(0.3f, 0), fadeOut(0.3f));
    add("GameLayer/5.png", orInRussian(resNumber(660, 990), resNumber(540, 790)), 2)
        ->runAction(sequence(ease(Easing::ExponentialIn, arrive), scaleTo(0.2f, 1, 1.2f),
                             scaleTo(0.15f, 0.8f, orInRussian(1.4f, 1.3f)), scaleTo(0.1f, 1), delay(0.5f),
                             scaleTo(0.15f, 1.2f, orInRussian(1.5f, 1.4f)), sineIn(leave), removeSelf()));
}

// Both flags have to fall together: this object's lets a new warning play, and the board keeps one
// of its own.
void LevelEffects::resetBubbleOrTimeFlag() {
    isWarning_ = false;
    scene_.board->setIsBubbleOrTimeFlag(false);
}
