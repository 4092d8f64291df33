/*
 * Plays out a rewarded video with the outcome that the steering picks. Initialize has to succeed
 * first, then Load fills the single slot loadedUnit_ and Show empties it, so each showing needs a
 * load of its own. Events go out through channel_; a showing that starts reports displayed, then
 * the reward if it was watched, then hidden.
 */
#include "platform/desktop/placeholder_ads.h"

#include "engine/core/log.h"
#include "platform/desktop/dialogs.h"

namespace strivix::platform {
namespace {

constexpr int kNoVideo = 1;
constexpr int kCannotDisplay = 2;

}  // namespace

PlaceholderAds::PlaceholderAds(const Steering& steering, std::string languageCode)
    : steering_(steering), languageCode_(std::move(languageCode)) {}

template <class Value>
void PlaceholderAds::Report(const engine::Event<const Value&>& event, Value value) {
    // The event is captured by reference and has to outlive the answer, while the value moves into
    // the lambda because it belongs to this call.
    channel_.Answer({this, [&event, value = std::move(value)] { event.Raise(value); }});
}

void PlaceholderAds::Initialize(engine::Callback<bool> onDone) {
    initialized_ = steering_.ads != AdBehaviour::FailToInitialize;
    channel_.Request([success = initialized_] { return success; }, onDone);
}

bool PlaceholderAds::HasVideos() const {
    return initialized_ && steering_.ads != AdBehaviour::FailToLoad;
}

void PlaceholderAds::Load(std::string_view adUnitId) {
    if (!HasVideos() || !steering_.IsOnline()) return Report(onLoadFailed, {kNoVideo, "No video is available."});
    // The slot is filled only when the answer is delivered, so IsReady stays false for a new unit
    // until then.
    channel_.Answer({this, [this, ad = AdInfo{std::string(adUnitId)}] {
                         loadedUnit_ = ad.adUnitId;
                         onLoaded.Raise(ad);
                     }});
}

bool PlaceholderAds::IsReady(std::string_view adUnitId) const {
    return HasVideos() && !showing_ && loadedUnit_ == adUnitId;
}

void PlaceholderAds::Show(std::string_view adUnitId, std::string_view placement) {
    const bool ready = IsReady(adUnitId);
    // This must follow IsReady, which reads the slot. A showing that fails uses up the loaded unit
    // too.
    loadedUnit_.reset();
    if (!ready || steering_.ads == AdBehaviour::FailToDisplay) {
        return Report(onDisplayFailed, {kCannotDisplay, "The video cannot be shown."});
    }
    const AdInfo ad{std::string(adUnitId), std::string(placement)};
    Report(onDisplayed, ad);
    // No placeholder opens here: FinishAtOnce passes watched as true and earns the reward, while
    // CloseEarly passes false and leads straight to onHidden.
    if (steering_.ads != AdBehaviour::Play) return OnClosed(ad, steering_.ads != AdBehaviour::CloseEarly);
    showing_ = true;
    ShowVideoPlaceholder(languageCode_, {this, [this, ad](bool watched) { OnClosed(ad, watched); }});
}

void PlaceholderAds::OnClosed(const AdInfo& ad, bool watched) {
    showing_ = false;
    if (watched) Report(onRewardReceived, ad);
    Report(onHidden, ad);
}

void PlaceholderAds::ShowDebugger() {
    engine::LogWarning("Videos are placeholders here: initialised {}, loaded {}.", initialized_,
                       loadedUnit_.has_value());
}

}  // namespace strivix::platform
