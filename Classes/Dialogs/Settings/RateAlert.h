#pragma once

#include <array>
#include <string>
#include <vector>

#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"
#include "engine/render/Sprite.h"

/// What opened the rating prompt.
enum class RateAlertFromType { Button = 1, Automatic = 2, Settings = 5 };

/// Asks for one to five stars. Five lead to an invitation to the store's rating page; fewer to a checklist of what
/// could be better, and then to thanks. Both ways mark the game as rated, for the next save to write.
/// It reports only its dismissal.
class RateAlert : public AlertInfoBase {
public:
    using Items = std::vector<engine::RefPtr<engine::MenuItemSprite>>;

    static RateAlert* createWithDelegate(AlertInfoDelegate* delegate, RateAlertFromType fromType);
    using AlertInfoBase::initWithDelegate;
    bool initWithDelegate(AlertInfoDelegate* delegate, RateAlertFromType fromType);

    /// Closes it from any page. Turning down the last automatic prompt stops the game from asking again.
    void closeActionCallBack(engine::Object* sender = nullptr);

    RateAlertFromType getFromType() const { return fromType_; }
    void setFromType(RateAlertFromType fromType) { fromType_ = fromType; }
    const std::string& getFromWhere() const { return fromWhere_; }
    void setFromWhere(std::string place) { fromWhere_ = std::move(place); }
    const std::string& getFromLevel() const { return fromLevel_; }
    void setFromLevel(std::string level) { fromLevel_ = std::move(level); }

    /// The stars, tick boxes and topics of the current page, in the order of their tags.
    const Items& getStarSprites() const { return stars_; }
    void setStarSprites(Items stars) { stars_ = std::move(stars); }
    const Items& getFeedItemMenus() const { return feedBoxes_; }
    void setFeedItemMenus(Items boxes) { feedBoxes_ = std::move(boxes); }
    const Items& getFeedSprites() const { return feedTexts_; }
    void setFeedSprites(Items texts) { feedTexts_ = std::move(texts); }

private:
    enum class Page { Stars, Store, Feedback, Thanks };
    static constexpr int kTopicCount = 6;

    void changeBgSprite(const std::string& file);
    void turnTo(Page page, const std::string& backgroundFile);
    void initGoolePlayRateAlert();
    void initStarSprites();
    void initStarAlert(int stars);
    void initRateGoogleAlert();
    void initFeedBackAlert();
    void initThanksAlert();
    void showButtons(const char* submitName, float submitWidth);
    void removeFirstLineSprite();
    void removeSecondeLineSprite();
    void removeThirdLineSprite();
    static void removeLine(engine::RefPtr<engine::Sprite>& line);

    void starMenuCallBack(int stars);
    void feedMenuCallBack(int topic);
    void googleRateCallBack();
    void submitStars();
    void submitFeedback();
    void rateActionCallBack();

    ScreenArt art_;
    engine::RefPtr<engine::Node> background_;
    /// Holds all that goes when the page turns: everything but the background and the two buttons.
    engine::RefPtr<engine::Node> content_;
    engine::RefPtr<engine::Menu> contentMenu_;
    /// On the first page the question slides out of this, and the verdict on the chosen stars slides in.
    engine::RefPtr<engine::Node> clipping_;
    /// The texts of the page. On the first page the question is the first, and slides out of the clipping node.
    engine::RefPtr<engine::Sprite> firstLine_;
    engine::RefPtr<engine::Sprite> secondLine_;
    engine::RefPtr<engine::Sprite> thirdLine_;
    engine::RefPtr<engine::Sprite> verdict_;
    engine::RefPtr<engine::MenuItemSprite> closeButton_;
    engine::RefPtr<engine::MenuItemSprite> submitButton_;
    Items stars_;
    Items feedBoxes_;
    Items feedTexts_;

    Page page_ = Page::Stars;
    int chosenStars_ = 0;
    std::array<bool, kTopicCount> ticked_{};
    bool isClosing_ = false;
    RateAlertFromType fromType_ = RateAlertFromType::Button;
    std::string fromWhere_;
    std::string fromLevel_;
};
