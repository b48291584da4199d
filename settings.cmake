# Every build setting, with its development default. Override one with: cmake --preset release -DNAME=VALUE
# The code reads them through the generated BuildSettings.h (cmake/BuildSettings.h.in).

set(TARNWICK_SAVE_KEY "tarnwick-development-save" CACHE STRING "Key of the player's save")
set(TARNWICK_CONFIG_KEY "tarnwick-development-config" CACHE STRING "Key of the game configuration")
set(TARNWICK_TEXTURE_CIPHER ON CACHE BOOL "Encipher the package's compressed textures")
set(TARNWICK_TEXTURE_KEY "0x7461726e, 0x7769636b, 0x64657665, 0x6c6f7021" CACHE STRING
    "Four 32-bit words from which the texture key is built")
