#pragma once

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "Foundation/Alert/AlertInfoBase.h"
#include "Foundation/App/GameApplication.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "tests/Foundation/ClockAtNoon.h"
#include "tests/support/FakeJava.h"
#include "tests/support/Stage.h"

namespace test {

/// A new player on an empty stage with the real package. It hosts dialogs and notes what they report; anything that
/// the package lacks fails the test.
template <class Delegate>
class BasicDialogStage : public testing::Test, public Delegate {
protected:
    BasicDialogStage() {
        korvane::KRResolutionHelper::sharedResolutionHelper()->fitResolution();
        korvane::KRLanguageHelper::setCurrentLanguage(korvane::KRLanguageType::English);
        GameApplication::fitResolution();
        engine::TextureCache::shared().setKey(settings::kTextureKey);
        GameConfig::sharedGameConfig()->decryptGameCfg();
        engine::setMissingHandler([](auto kind, auto name) { ADD_FAILURE() << "Missing " << kind << " " << name; });
    }

    /// Shows a dialog and waits for its entrance.
    template <class Dialog>
    engine::RefPtr<Dialog> open(Dialog* dialog) {
        engine::RefPtr<Dialog> kept = dialog;
        dialog->showInNode(stage.scene());
        stage.wait(1.2f);
        return kept;
    }

    /// The first visible node that shows this frame or text; null when there is none.
    const engine::Node* find(const std::string& shown) const { return find(shown, stage.scene()); }

    void tap(const std::string& frame) const {
        const engine::Node* node = find(frame);
        ASSERT_TRUE(node) << frame;
        stage.tap(node);
    }

    void alertInfoDidClickedMenuItem(AlertInfoBase*, int code) override { codes.push_back(code); }
    void alertInfoDidDismiss(AlertInfoBase*) override { ++dismissals; }
    void setLayerKeyPadEnabled(AlertInfoBase*, bool enabled) override { backKeyOn = enabled; }
    void alertHelpLayerWithStep(AlertInfoBase*, int step) override { helpSteps.push_back(step); }

    ClockAtNoon clock;
    FakeJava java;
    Stage stage{{768, 1280}};

    std::vector<int> codes;
    std::vector<int> helpSteps;
    int dismissals = 0;
    bool backKeyOn = false;

private:
    static const engine::Node* find(const std::string& shown, const engine::Node* node) {
        if (!node->isVisible()) return nullptr;
        if (const auto summary = node->summary(); summary.frame == shown || summary.text == shown) return node;
        for (const auto& child : node->getChildren()) {
            if (const engine::Node* found = find(shown, child)) return found;
        }
        return nullptr;
    }
};

using DialogStage = BasicDialogStage<AlertInfoDelegate>;

} // namespace test
