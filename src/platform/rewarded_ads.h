#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"

namespace strivix::platform {

struct AdInfo {
    std::string adUnitId;
    std::string placement;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// Rewarded videos. Every report comes on a later frame. A video watched to its end reports displayed, reward received
/// and hidden, in that order; one closed early reports displayed and hidden.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    virtual void Initialize(engine::Callback<bool /*success*/> onDone) = 0;
    virtual void Load(std::string_view adUnitId) = 0;
    virtual bool IsReady(std::string_view adUnitId) const = 0;
    /// Uses up the loaded video.
    virtual void Show(std::string_view adUnitId, std::string_view placement) = 0;

    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void ShowDebugger() = 0;

    engine::Event<const AdInfo&> onLoaded;
    engine::Event<const AdError&> onLoadFailed;
    engine::Event<const AdInfo&> onDisplayed;
    engine::Event<const AdError&> onDisplayFailed;
    engine::Event<const AdInfo&> onClicked;
    engine::Event<const AdInfo&> onHidden;
    engine::Event<const AdInfo&> onRewardReceived;
    engine::Event<const AdInfo&> onRevenuePaid;
};

}  // namespace strivix::platform
