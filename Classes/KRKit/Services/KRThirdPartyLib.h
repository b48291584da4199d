#pragma once

namespace korvane {

/// Starts the services that the game uses, during the splash.
class KRThirdPartyLib {
public:
    /// Only the first call does anything.
    static void initIAP();
    /// Has the featured games fetched when due, and rewards those that were installed meanwhile.
    static void initKRAdKit();
    static void initKRShareKit();
};

} // namespace korvane
