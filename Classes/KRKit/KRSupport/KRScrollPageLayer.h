#pragma once

#include "KRKit/KRSupport/KRBoundedLayer.h"

namespace korvane {

class KRScrollPageLayer;

enum class KRScrollPageLayerStyle { Horizontal = 1, Vertical = 2 };

class KRScrollPageLayerDelegate {
public:
    virtual ~KRScrollPageLayerDelegate() = default;

    virtual void scrollPageLayerWillBeginDragging(KRScrollPageLayer* layer) = 0;
    /// At the end of every touch, a tap too.
    virtual void scrollPageLayerDidEndDragging(KRScrollPageLayer* layer) = 0;
    virtual void scrollPageLayerWillMoveToPage(KRScrollPageLayer* layer, int page) = 0;
    virtual void scrollPageLayerDidMoveToPage(KRScrollPageLayer* layer, int page) = 0;
    virtual void scrollPageLayerDidScroll(KRScrollPageLayer* layer) = 0;
};

/// A row or column of equal pages, of which one is centred in the bound. When the finger lets go it snaps to the
/// nearest page, or after a flick to the next.
class KRScrollPageLayer : public KRBoundedLayer {
public:
    /// The bound is the window, and a page is as large as the bound, unless given.
    static KRScrollPageLayer* create();
    static KRScrollPageLayer* create(engine::Size boundSize);
    static KRScrollPageLayer* create(engine::Size boundSize, engine::Size pageSize, int numberOfPages = 1);
    bool init(engine::Size boundSize, engine::Size pageSize, int numberOfPages);

    void setBoundSize(engine::Size size) override;
    void setContentSize(engine::Size size) override { setBoundSize(size); }
    KRScrollPageLayerStyle getStyle() const { return style_; }
    void setStyle(KRScrollPageLayerStyle style);
    engine::Size getPageSize() const { return pageSize_; }
    void setPageSize(engine::Size size);
    int getNumberOfPage() const { return numberOfPages_; }
    void setNumberOfPage(int count);

    /// Page numbers are kept within the pages that exist; without pages the page is 0.
    int getPage() const { return page_; }
    void setPage(int page) { scrollToPage(page, false); }
    void scrollToPage(int page, bool animated);
    void moveToPage(int page);
    /// Where the container stands when it shows a page, and the page nearest to a position of the container.
    engine::Point positionForPage(int page) const;
    int pageForPosition(engine::Point position) const;

    bool getScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    /// From 0 to 1: how readily, and how far, the content is pulled past its ends.
    float getBouncesRate() const { return bouncesRate_; }
    void setBouncesRate(float rate);
    /// Not retained.
    KRScrollPageLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KRScrollPageLayerDelegate* delegate) { delegate_ = delegate; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    KRAxis axis() const { return style_ == KRScrollPageLayerStyle::Vertical ? kAxisY : kAxisX; }
    float offsetForPage(int page) const { return axis().of(positionForPage(page)); }
    /// How much of a page the bound shows.
    float shownExtent() const;
    int clampPage(int page) const;
    float dampedDistance() const;
    void layOut();
    void reportScroll();
    void checkingScroll();
    void didMoveToPage(int page);

    KRScrollPageLayerDelegate* delegate_ = nullptr;
    KRScrollPageLayerStyle style_ = KRScrollPageLayerStyle::Horizontal;
    engine::Size pageSize_;
    int numberOfPages_ = 0;
    int page_ = 0;
    float bouncesRate_ = 0.5f;
    bool scrollEnabled_ = true;
};

} // namespace korvane
