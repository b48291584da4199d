#pragma once

#include <string>
#include <utility>
#include <vector>

/// The sheets, textures and armatures that one screen needs, kept in the engine's caches for as long as it lives.
///
/// Screens share files, and their lives overlap: a shop closes over a top bar that still needs the same digits, and
/// the old scene dies after the new one has loaded. So a file leaves the caches only with its last user.
class ScreenArt {
public:
    ScreenArt() = default;
    ScreenArt(const ScreenArt&) = delete;
    ScreenArt& operator=(const ScreenArt&) = delete;
    ~ScreenArt() { release(); }

    /// Loads a ".plist"; its texture goes with it.
    void addSheet(const std::string& file);
    /// Loads an ".ExportJson" with its sheets.
    void addArmature(const std::string& file);
    /// Answers for a texture that a sprite or a label loads by itself. Returns the name, to be passed on.
    std::string texture(const std::string& file);
    /// The same for an armature that is loaded only when it is first shown.
    std::string armature(const std::string& file);

    /// Lets go of everything early. What is on screen stays there.
    void release();

private:
    enum class Kind { Sheet, Armature, Texture };

    void hold(Kind kind, const std::string& file);

    std::vector<std::pair<Kind, std::string>> held_;
};
