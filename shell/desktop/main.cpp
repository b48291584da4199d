#include <CLI/CLI.hpp>

#include "BuildSettings.h"
#include "Foundation/App/SceneRouter.h"
#include "engine/core/Log.h"
#include "shell/desktop/DesktopShell.h"
#include "shell/host/FrameSize.h"

// A mistake in the options or a failure to start is one line and a non-zero exit, never an abort.
int main(int argc, char** argv) try {
    CLI::App app("Tarnwick, a bubble shooter. The mouse is the finger, and Escape goes back.");
    std::string dataFolder;
    std::string size;
    bool editor = false;
    app.add_option("--data", dataFolder, "Folder of the save (default: tarnwick in the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--size", size, "Portrait size of the screen in pixels (default: fitted to the display)")
        ->type_name("WxH");
    app.add_flag("--editor", editor, "Open the level editor, by default on the data folder tarnwick-editor");
    app.set_version_flag("--version", settings::kAppVersion);
    CLI11_PARSE(app, argc, argv);

    // The editor unlocks every level, which must not happen to the player's save.
    if (dataFolder.empty()) dataFolder = DataFolder::defaultPath() + (editor ? "-editor" : "");
    SceneRouter::setStartsInEditor(editor);
    DesktopShell shell(
        {.dataFolder = dataFolder, .size = size.empty() ? std::nullopt : std::optional(parseFrameSize(size))});
    shell.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::log("tarnwick: %s", error.what());
    return EXIT_FAILURE;
}
