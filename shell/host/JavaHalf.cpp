#include "shell/host/JavaHalf.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

#include "BuildSettings.h"
#include "engine/core/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/Jni.h"
#include "engine/text/Locale.h"
#include "shell/host/Installation.h"

using namespace engine;

namespace {

constexpr const char* kShellClass = "com/pellory/tarnwick/Shell";

DialogPresenter* dialogPresenter = nullptr;

/// A VM takes its locale from the environment, and sets it for the whole process. It is shown a UTF-8 one, so that it
/// can name every file; the game then goes back to "C", so that its numbers keep their decimal point.
class VmLocale {
public:
    VmLocale() {
        if (const char* value = std::getenv("LC_ALL")) saved_ = value;
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    ~VmLocale() {
        saved_ ? setenv("LC_ALL", saved_->c_str(), 1) : unsetenv("LC_ALL");
        std::setlocale(LC_ALL, "C");
    }

private:
    std::optional<std::string> saved_;
};

std::vector<std::string> vmArguments(const Installation& installation, const JavaHalf::Options& options) {
    const auto property = [](const std::string& name, const std::string& value) {
        return "-Dtarnwick." + name + "=" + value;
    };
    std::vector<std::string> arguments = JavaHalf::runtimeOptions();
    arguments.insert(arguments.end(), {
                                          "-Djava.class.path=" + installation.jar,
                                          property("version", settings::kAppVersion),
                                          property("appId", settings::kAppID),
                                          property("storeHost", settings::kStoreHost),
                                          property("moreGamesUrl", settings::kMoreGamesUrl),
                                          property("locale", systemLocale()),
                                          property("linkOpener", options.linkOpener),
                                      });
    if (options.checkJni) arguments.emplace_back("-Xcheck:jni");
    return arguments;
}

JavaVM* createVm(std::vector<std::string> arguments) {
    std::vector<JavaVMOption> options;
    options.reserve(arguments.size());
    for (std::string& argument : arguments) options.push_back({argument.data()});
    JavaVMInitArgs request{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};

    const VmLocale locale;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&vm, &env, &request) == JNI_OK ? vm : nullptr;
}

jdouble now(JNIEnv*, jclass) {
    return Clock::now();
}

void showDialog(JNIEnv* env, jclass, jint kind, jstring title, jstring message, jstring accept, jstring decline) {
    dialogPresenter->showDialog({DialogKind{kind}, java::fromJava(env, title), java::fromJava(env, message),
                                 java::fromJava(env, accept), java::fromJava(env, decline)});
}

void closeDialog(JNIEnv*, jclass) {
    dialogPresenter->closeDialog();
}

bool registerNatives(JNIEnv* env) {
    const auto native = [](const char* name, const char* signature, auto* function) {
        return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                               reinterpret_cast<void*>(function)};
    };
    const JNINativeMethod natives[] = {
        native("now", "()D", now),
        native("showDialog", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               showDialog),
        native("closeDialog", "()V", closeDialog),
    };
    if (jclass shell = env->FindClass(kShellClass)) {
        env->RegisterNatives(shell, natives, std::size(natives));
        env->DeleteLocalRef(shell);
    }
    return !java::clearException(env, "registering the shell");
}

} // namespace

std::vector<std::string> JavaHalf::runtimeOptions() {
    return {
        "-Xrs",
        "-XX:+UseSerialGC",
        "-Xmx32m",
        // Neither the figures of a run nor the listener that tools attach through: each leaves a file in the
        // temporary folder, and a run that is killed leaves it there for good.
        "-XX:-UsePerfData",
        "-XX:+DisableAttachMechanism",
        "-XX:TieredStopAtLevel=1",
        // The VM fences the stack of the thread that creates it at this size, and the whole game runs on that thread.
        "-Xss8m",
    };
}

JavaHalf::JavaHalf(const Installation& installation, const Options& options, DialogPresenter& presenter) {
    dialogPresenter = &presenter;
    vm_.reset(createVm(vmArguments(installation, options)));
    if (!vm_) throw std::runtime_error("Cannot start Java. Install OpenJDK 17.");

    java::setVm(vm_.get());
    if (!registerNatives(java::currentEnv()) ||
        !java::call(kShellClass, "start", installation.library, FileSystem::shared().getWritablePath())) {
        throw std::runtime_error("Cannot start " + installation.jar + ". Build the game again with ./run.sh.");
    }
}

// A VM that is left running keeps its threads at work while exit() destroys the data under them. Its JNI check then
// reads the freed table of signal handlers, and reports that the handlers were changed.
void JavaHalf::VmStopper::operator()(JavaVM* vm) const {
    java::setVm(nullptr);
    vm->DestroyJavaVM();
}

void JavaHalf::surfaceCreated(int width, int height) {
    java::call("com/pellory/tarnwick/GameRenderer", "onSurfaceCreated", width, height);
}

void JavaHalf::deliverAnswers() {
    java::call(kShellClass, "deliverAnswers");
}

void JavaHalf::answerDialog(DialogAnswer answer) {
    java::call("com/pellory/tarnwick/Dialogs", "answered", static_cast<int>(answer));
}

void JavaHalf::setVideosSupplied(bool supplied) {
    java::call("com/pellory/tarnwick/SampleVideos", "setSupplied", supplied);
}
