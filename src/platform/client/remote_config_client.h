/*
 * Declares the remote configuration client, which keeps defaults, fetched values and active values
 * apart, so that a finished download changes no look-up until it is activated.
 */
#pragma once

#include <optional>

#include "engine/scene/service_channel.h"
#include "platform/client/downloader.h"
#include "platform/remote_config.h"

namespace strivix::platform {

/// The values that the game service hosts. They are cached for the life of the process only.
class RemoteConfigClient final : public RemoteConfig {
public:
    explicit RemoteConfigClient(const Downloader& downloader) : downloader_(downloader) {}

    void SetDefaults(std::map<std::string, std::string> defaults, engine::Action onDone) override;
    void Fetch(std::chrono::seconds cacheExpiration, engine::Callback<FetchOutcome> onDone) override;
    void Activate(engine::Action onDone) override;
    const RemoteConfigInfo& Info() const override { return info_; }
    std::string GetString(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string>;

    // Takes over a response's values or records its failure, and returns the outcome for Fetch to
    // report.
    FetchOutcome Accept(const protocol::HttpResponse& response);

    const Downloader& downloader_;
    RemoteConfigInfo info_;
    Values defaults_;
    // Empty until a download has succeeded, which differs from a download that held no values.
    std::optional<Values> fetched_;
    Values active_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
