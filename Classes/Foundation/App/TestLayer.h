#pragma once

#include "engine/input/Menu.h"
#include "engine/scene/Scene.h"

/// A developer's start screen, on which to pick the language or the resolution before the splash.
class TestLayer : public engine::Layer {
public:
    static engine::Scene* scene(bool language, bool resolution) {
        return engine::Scene::createWith(create(language, resolution));
    }
    static TestLayer* create(bool language, bool resolution) {
        return engine::create<TestLayer>(&TestLayer::init, language, resolution);
    }

    void onEnterTransitionDidFinish() override;

private:
    bool init(bool language, bool resolution);
    bool offersChoice() const;
    void createLayerForTest();
    engine::MenuItem* createLanguageToggle();
    engine::MenuItemToggle* createResolutionToggle();

    void switchLanguage(engine::MenuItem* sender);
    /// The choice takes effect in enterSplash.
    void switchResolution(engine::MenuItem* /*sender*/) {}
    /// The editor is entered from the splash; see SceneRouter.
    void enterLevelEditorMode(engine::MenuItem* /*sender*/) {}
    void enterSplash();

    engine::RefPtr<engine::MenuItemToggle> m_pResolutionToggle;
    bool m_bTestResolution = false;
    bool m_bTestLanguage = false;
};
