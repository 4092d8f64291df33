/*
 * Shows a list of banners on one button and moves to the next at a fixed interval. Initialize
 * stores the list and restarts the Rotate routine, which advances the index and has ShowCurrent
 * put up the picture, text and page dots.
 */
#include "menus/dashboard/multi_image_button.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {
namespace {

constexpr float kOtherPageAlpha = 0.4f;

}  // namespace

ENGINE_COMPONENT(MultiImageButton);

void MultiImageButton::Describe(Description& description) {
    ENGINE_FIELDS(description, TIME_BETWEEN_IMAGES, eventBannerButton, eventBannerImg, eventBannerText, pageDots);
}

void MultiImageButton::Initialize(std::vector<MultiImageButtonData> carouselData) {
    _carouselData = std::move(carouselData);
    // The old routine ends before another starts; two at once would both advance the index.
    _carouselCoroutine.Stop();
    DeactivateCrousel();
    // Leaving here keeps Rotate from running on an empty list, where its modulo would divide by
    // zero.
    if (_carouselData.empty()) return Self()->SetActive(false);
    if (IsLive()) _carouselCoroutine = StartRoutine(Rotate());
    ActivateCrousel();
}

void MultiImageButton::ActivateCrousel() {
    if (_carouselData.empty()) return;
    _indexCarousel = 0;
    _isActiveCarousel = true;
    ShowCurrent();
}

void MultiImageButton::SetData(const MultiImageButtonData& banner) {
    UIHelper::ShowOrHide(eventBannerImg, banner.image);
    eventBannerText->SetText(banner.text);
}

void MultiImageButton::SubscribeToEvents(Action onClick) {
    eventBannerButton->onClick.Add(std::move(onClick));
}

void MultiImageButton::UnsubscribeFromEvents() {
    eventBannerButton->onClick.Clear();
}

Routine MultiImageButton::Rotate() {
    while (true) {
        co_await Seconds(TIME_BETWEEN_IMAGES);
        // Three banners go 0, 1, 2 and back to 0. The index advances even while the carousel is
        // deactivated; only the picture stands still.
        _indexCarousel = (_indexCarousel + 1) % _carouselData.size();
        if (_isActiveCarousel) ShowCurrent();
    }
}

void MultiImageButton::ShowCurrent() {
    SetData(_carouselData[_indexCarousel]);
    // A single banner counts as no pages, so all dots are hidden. With three banners and five
    // dots, the first three show.
    const size_t pages = _carouselData.size() > 1 ? _carouselData.size() : 0;
    for (size_t page = 0; page < pageDots.size(); ++page) {
        pageDots[page]->Self()->SetActive(page < pages);
        pageDots[page]->SetAlpha(page == _indexCarousel ? 1 : kOtherPageAlpha);
    }
}

}  // namespace strivix
