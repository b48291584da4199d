/*
 * Remembers the application constructed last, and forgets it when that same object is destroyed.
 */
#include "engine/scene/Application.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

} // namespace

Application* Application::current() {
    return currentApplication;
}

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) currentApplication = nullptr;
}

} // namespace engine
