/*
 * Turns a request for a screen into a scene from the router's makers and hands it to the director
 * with a fade. The current router and the editor switch are process-wide and independent of each
 * other.
 */
#include "Foundation/App/SceneRouter.h"

#include "engine/scene/Director.h"

using engine::Director;

namespace {

constexpr float kReturnFadeSeconds = 0.7f;

SceneRouter* currentRouter = nullptr;
bool editorFirst = false;

} // namespace

SceneRouter& SceneRouter::current() {
    static SceneRouter nowhere;
    // Before a router is set, or after null was set, the base stands in, whose makers give no
    // scene.
    return currentRouter ? *currentRouter : nowhere;
}

void SceneRouter::setCurrent(SceneRouter* router) {
    currentRouter = router;
}

bool SceneRouter::startsInEditor() {
    return editorFirst;
}

void SceneRouter::setStartsInEditor(bool inEditor) {
    editorFirst = inEditor;
}

void SceneRouter::enterLevel(int level, engine::Dictionary* boosts, GameMode mode, float fadeSeconds) {
    Director::shared().replaceScene(makeLevelScene(level, boosts, mode), fadeSeconds);
}

void SceneRouter::enterMap(float fadeSeconds) {
    Director::shared().replaceScene(makeMapScene(MainMenuAlertType::Plain, 0, false), fadeSeconds);
}

void SceneRouter::returnToMap(MainMenuAlertType arrival, int level) {
    Director::shared().replaceScene(makeMapScene(arrival, level, true), kReturnFadeSeconds);
}

void SceneRouter::enterEditor(float fadeSeconds) {
    Director::shared().replaceScene(makeEditorScene(), fadeSeconds);
}
