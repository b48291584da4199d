/*
 * Draws the loading cover at once but leaves the slow loading until the transition is over, so the
 * picture is already on screen when the blocking load begins. The delegate is called in the same
 * step, straight after the load.
 */
#include "MainMenu/LoadingLayer.h"

#include "Dialogs/Common/Widgets.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/render/ColorLayer.h"

using namespace engine;
using namespace korvane;

namespace {

std::string captionFrame() {
    using enum KRLanguageType;
    const std::string english = "LoadingLayer/loading.png";
    // Both Chinese variants use the English picture; other languages take the name that localized
    // returns.
    return byLanguage(localized("LoadingLayer/loading_{}.png"),
                      {{English, english}, {Chinese, english}, {TraditionalChinese, english}});
}

} // namespace

LoadingLayer* LoadingLayer::createWithSceneID(LoadingSceneID sceneID, LoadingAsycDelegate* delegate) {
    return engine::create<LoadingLayer>(&LoadingLayer::initWithSceneID, sceneID, delegate);
}

bool LoadingLayer::initWithSceneID(LoadingSceneID sceneID, LoadingAsycDelegate* delegate) {
    sceneID_ = sceneID;
    delegate_ = delegate;
    // The sheet comes first because the sprites below are looked up by frame name.
    art_.addSheet("MainMenuLayer/LoadingLayer.plist");

    Node* night = ui::put(this, ColorLayer::create({0, 0, 0, 255}), {0, 0});
    ui::putCentered(night, "LoadingLayer/dragon.png", resNumber(160, 276));
    ui::putCentered(night, captionFrame(), -resNumber(130, 174));
    return true;
}

void LoadingLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (sceneID_ == LoadingSceneID::Map) loadMainResources();
}

void LoadingLayer::loadMainResources() {
    mapArt_.load(true);
    // Keep this last: MainMenuLayer removes the cover from inside this call.
    if (delegate_) delegate_->textureLoaderDidFinishLoad(this);
}
