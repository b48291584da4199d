#pragma once

/// The scene that opened a dialog or a tutorial page.
enum class FromType { Map = 1, Level = 2 };
