#pragma once

#include "app/common.h"

namespace strivix {

/// One banner of a carousel.
struct MultiImageButtonData {
    Picture image;
    std::string text;  ///< Translated.
};

/// A button that shows its banners in turn. The turning ends when its object is switched off.
class MultiImageButton : public Component {
public:
    /// Starts at the first banner. With none, it switches its object off.
    void Initialize(std::vector<MultiImageButtonData> carouselData);
    /// Goes back to the first banner.
    void ActivateCrousel();
    /// Keeps the picture as it is.
    void DeactivateCrousel() { _isActiveCarousel = false; }
    void SetData(const MultiImageButtonData& banner);

    void SubscribeToEvents(Action onClick);
    void UnsubscribeFromEvents();

    void Describe(Description& description) override;

private:
    Routine Rotate();
    void ShowCurrent();

    float TIME_BETWEEN_IMAGES = 10;  ///< Seconds.
    Ref<Button> eventBannerButton;
    Ref<Image> eventBannerImg;
    Ref<Label> eventBannerText;
    std::vector<Ref<Image>> pageDots;

    bool _isActiveCarousel = false;
    size_t _indexCarousel = 0;
    std::vector<MultiImageButtonData> _carouselData;
    Routine _carouselCoroutine;
};

}  // namespace strivix
