# Every build setting, with its development default. Override one with: cmake --preset release -DNAME=VALUE
# The code reads them through the generated BuildSettings.h (cmake/BuildSettings.h.in).

set(TARNWICK_SAVE_KEY "tarnwick-development-save" CACHE STRING "Key of the player's save")
set(TARNWICK_CONFIG_KEY "tarnwick-development-config" CACHE STRING "Key of the game configuration")
set(TARNWICK_AD_KIT_KEY "tarnwick-dev-adkit" CACHE STRING "Key of the featured games' archive")
set(TARNWICK_FEATURED_SERVER "" CACHE STRING "Scheme and host of the featured games' list; empty fetches nothing")
set(TARNWICK_TEXTURE_CIPHER ON CACHE BOOL "Encipher the package's compressed textures")
set(TARNWICK_TEXTURE_KEY "0x7461726e, 0x7769636b, 0x64657665, 0x6c6f7021" CACHE STRING
    "Four 32-bit words from which the texture key is built")

set(TARNWICK_APP_ID "com.pellory.tarnwick" CACHE STRING "The app's package identifier")
set(TARNWICK_SUPPORT_ADDRESS "" CACHE STRING "E-mail address of player support")
set(TARNWICK_STORE_HOST "" CACHE STRING "Scheme and host of the store's web pages")
set(TARNWICK_MORE_GAMES_URL "" CACHE STRING "Page of the maker's other games")
set(TARNWICK_POLICY_HOST "" CACHE STRING "Scheme and host of the terms of use and the privacy policy")

# Each answers a GET with {"servertimestamp": MILLISECONDS}. The shell answers "local://time" from its own clock.
foreach(server 1 2 3 4)
    set(TARNWICK_TIME_SERVER_${server} "local://time/${server}" CACHE STRING "Address of a time server")
endforeach()

# Accounts with ad networks, the store and analytics. The library only hands them to a Java half that asks for them.
foreach(account
    ADMOB_APP_ID
    ADMOB_DEFAULT_BANNER_ID
    ADMOB_DEFAULT_INTERSTITIAL_ID
    ADMOB_DEFAULT_HIGH_INTERSTITIAL_ID
    ADMOB_DEFAULT_MEDIUM_INTERSTITIAL_ID
    ADMOB_DEFAULT_VIDEO_ID
    ADMOB_MEDIATION_INTERSTITIAL_ID
    ADMOB_MEDIATION_VIDEO_ID
    GOOGLE_PLAY_IAB_BASE64_KEY
    GOOGLE_PLAY_IAB_PAY_SECRET_KEY
    CHARTBOOST_APP_ID
    CHARTBOOST_APP_SECRET
    VUNGLE_APP_ID
    VUNGLE_PLACEMENT_ID
    ADXMI_APP_ID
    ADXMI_APP_SECRET
    ADXMI_VIDEO_ID
    MOBVISTA_APP_ID
    MOBVISTA_API_KEY
    MOBVISTA_VIDEO_ID
    FACEBOOK_AD_INTERSTITIAL_ID
    FACEBOOK_REWARD_VIDEO_ID
    MOPUB_INTERSTITIAL_ID
    UMENG_APP_KEY
    UNITY_AD_GAME_IDS
    WECHAT_APP_ID
)
    set(TARNWICK_${account} "" CACHE STRING "Account id or key")
endforeach()
set(TARNWICK_FONT_FOLDER "/usr/share/fonts" CACHE PATH "Where the fonts of packages.txt are installed")
