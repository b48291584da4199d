// The two entries that a shell reaches first: the loading of the library, and each new drawing surface.

#include "Foundation/App/GameApplication.h"
#include "GameUtil/ShaderEffects.h"
#include "engine/core/NotificationCenter.h"
#include "engine/java/Jni.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"
#include "jni/GameRouter.h"

using namespace engine;

namespace {

void launch(Size frame) {
    View::shared().setFrameSize(frame);
    // Static, because setCurrent takes its address and the router has to outlive this call.
    static GameRouter router;
    SceneRouter::setCurrent(&router);
    Application* application = new GameApplication;
    if (!application->didFinishLaunching()) Director::shared().end();
}

void reloadGraphics() {
    // The graphics are reloaded before the custom shaders, and listeners are told only after both.
    gl::reloadAfterContextLoss();
    ShaderEffects::reloadAllCustomShader();
    NotificationCenter::shared().post("event_come_to_foreground");
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // The VM calls JNI_OnLoad while the library loads, so it is stored before any other native
    // runs.
    java::setVm(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_pellory_tarnwick_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // An application that already exists keeps its state; only its graphics are loaded again.
    if (Application::current()) {
        reloadGraphics();
    } else {
        launch({width, height});
    }
}

} // extern "C"
