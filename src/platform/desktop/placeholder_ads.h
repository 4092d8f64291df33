/*
 * Declares rewarded videos whose outcome depends on the steering and on a little state: whether
 * initializing succeeded, whether a placeholder is open, and which unit is loaded.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/service_channel.h"
#include "platform/desktop/steering.h"
#include "platform/rewarded_ads.h"

namespace strivix::platform {

/// Shows a short placeholder in place of a video. It tracks nobody, so consent changes nothing.
class PlaceholderAds final : public RewardedAds, public engine::Tracked {
public:
    PlaceholderAds(const Steering& steering, std::string languageCode);

    void Initialize(engine::Callback<bool> onDone) override;
    void Load(std::string_view adUnitId) override;
    bool IsReady(std::string_view adUnitId) const override;
    void Show(std::string_view adUnitId, std::string_view placement) override;

    void SetExtraParameter(std::string_view, std::string_view) override {}
    void SetUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void ShowDebugger() override;

private:
    template <class Value>
    void Report(const engine::Event<const Value&>& event, Value value);
    bool HasVideos() const;
    void OnClosed(const AdInfo& ad, bool watched);

    // Held by reference, so it must outlive this object, and a change to it counts from the next
    // call.
    const Steering& steering_;
    std::string languageCode_;
    // Set by Initialize from the steering of that moment; a later change of the steering does not
    // undo it.
    bool initialized_ = false;
    bool showing_ = false;
    // Holds one unit at most: once "b" has loaded after "a", IsReady("a") is false.
    std::optional<std::string> loadedUnit_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
