#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRScrollLayer.h"
#include "engine/render/Sprite.h"

/// The world map's vertical scroller, which keeps only a window of consecutive pages in memory. When the player reaches
/// the window's edge, clouds cover that side of the screen while more pages load and those at the far end go.
/// Its pages are counted from 0.
class KRLazyScrollLayer : public korvane::KRScrollLayer {
public:
    using PageCallback = std::function<void(engine::Node* page)>;

    /// Null without pages.
    static KRLazyScrollLayer* create(int startIndex, engine::Size viewSize, engine::Size contentSize,
                                     std::vector<std::string> pageFiles);
    using KRScrollLayer::init;
    bool init(int startIndex, engine::Size viewSize, engine::Size contentSize, std::vector<std::string> pageFiles);

    /// Hears of every page that is loaded after creation.
    void setPageLoadedCallback(PageCallback callback) { onPageLoaded_ = std::move(callback); }
    int getFirstIndex() const { return first_; }
    int getLastIndex() const { return first_ + static_cast<int>(pages_.size()) - 1; }

    void refreshLanguageUI();

    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void scrollDecelerating(float dt) override;

private:
    enum class Side { Below, Above };

    struct Page {
        ScreenArt art;
        engine::RefPtr<engine::Sprite> picture;
    };

    int pageCount() const { return static_cast<int>(pageFiles_.size()); }
    int pagesBeyond(Side side) const { return side == Side::Below ? first_ : pageCount() - 1 - getLastIndex(); }
    /// The container's positions at which the bottom, and the top, of the window reach the edge of the view.
    float upperBound() const;
    float lowerBound() const;

    engine::Sprite* addPage(Side side);
    void dropPage(Side side);
    void startLazyLoad(Side side);
    void loadPages(Side side);
    engine::Sprite* makeClouds();
    engine::Sprite* makeCover(Side side);
    void addComingSoonIfReached();
    engine::Point comingSoonPosition(float spanishShift) const;

    std::vector<std::string> pageFiles_;
    std::deque<Page> pages_;
    int first_ = 0;
    PageCallback onPageLoaded_;
    ScreenArt art_;
    engine::RefPtr<engine::Sprite> cover_;
    engine::RefPtr<engine::Sprite> comingSoon_;
};
