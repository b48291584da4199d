#pragma once

#include "GameUtil/ScreenArt.h"

/// The files that the world map's scene keeps loaded.
class MapArt {
public:
    /// Behind the loading cover there is time for the shop's coin animation too.
    void load(bool behindCover);
    /// Lets go of the pages around the unlocked level, once the scroller holds those that it shows.
    void releasePages() { pages_.release(); }
    void release();

private:
    void loadPages();

    ScreenArt art_;
    ScreenArt pages_;
};
