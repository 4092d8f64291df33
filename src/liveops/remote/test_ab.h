#pragma once

#include "app/common.h"
#include "engine/json/json.h"

namespace strivix {

/// The values of A/B tests: the members of the remote-config value "abTest_prod". There are none until it arrives.
class TestAB final : public Component {
public:
    /// Fetches the values, now and on each return from the background.
    void OnRemoteConfigReady();

    static bool HasKey(std::string_view key);
    /// Cuts fractions, reads texts and counts true as 1. Anything else gives the default.
    static int GetInt(std::string_view key, int defaultValue);

private:
    void OnPause(bool paused) override;

    static int64_t NowSeconds();
    void RemoteConfigSetDefaulValues();
    void RemoteConfigFetchDataAsync(std::string_view dueTo);
    void OnFetched();
    void LoadValues();

    static inline Json configData;
    int64_t lastFetch = 0;  ///< Unix seconds.
    bool isRemoteConfigInitialized = false;
};

}  // namespace strivix
