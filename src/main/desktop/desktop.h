#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/client/backend_client.h"
#include "platform/client/bundle_library.h"
#include "platform/client/caching_image_loader.h"
#include "platform/client/http_connection.h"
#include "platform/client/remote_config_client.h"
#include "platform/client/web_client.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_location.h"
#include "platform/desktop/desktop_permissions.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/desktop_store.h"
#include "platform/desktop/local_reports.h"
#include "platform/desktop/local_sign_in.h"
#include "platform/desktop/placeholder_ads.h"
#include "platform/desktop/steered_endpoint.h"
#include "platform/desktop/stored_notifications.h"
#include "platform/realtime.h"
#include "platform/services.h"

namespace strivix {

namespace server {
class GameService;
}

struct DesktopOptions {
    std::filesystem::path dataFolder;
    std::string serverUrl;                     ///< Empty for the embedded service.
    std::filesystem::path contentFolder;       ///< What the embedded service serves; empty for the build's own.
    std::filesystem::path titleDataOverrides;  ///< For the embedded service.
    std::string locale;                        ///< Such as "es-ES"; empty for the environment's.
    std::string launchLink;
    std::optional<int> launchNotification;
    /// Makes the device's and the players' ids repeatable. Ignored with a server, where ids must not collide.
    std::optional<std::uint64_t> seed;
    bool startsBrowser = false;  ///< Whether opening a link really does.
};

/// All the platform services of a desktop, and the handle through which the driver and tests steer them.
class Desktop {
public:
    /// Builds the services on the current world's clock and installs them in that world, which then owns them.
    /// Throws, with a message for the player, if the data folder or the server's URL is unusable.
    static Desktop& Install(const DesktopOptions& options);

    ~Desktop();

    /// `desktop.Steer([](platform::Steering& outside) { outside.failing = {"UpdateUserData"}; });`
    void Steer(const std::function<void(platform::Steering&)>& change);
    /// The same from JSON, such as {"ads": "CloseEarly"}. False, changing nothing, for an unknown member or value.
    bool SteerByJson(const engine::Json& change, std::string* error = nullptr);
    void SetOnline(bool online);
    /// What the game last asked the service at this path ("/api/RegisterForPush"), as it arrived.
    std::optional<std::string> LastSentToService(std::string_view path) { return toService_.LastRequest(path); }

    /// Gives this device's account a save, as if it had played before, and returns the player's id.
    /// `makeSave` gets that id. Blocks, whatever the steering; throws if the service refuses.
    std::string SeedReturningPlayer(const std::function<std::string(const std::string& playerId)>& makeSave);

    /// Null with a server.
    server::GameService* EmbeddedService() const { return embedded_.get(); }

private:
    explicit Desktop(const DesktopOptions& options);

    std::shared_ptr<protocol::Endpoint> ServiceEndpoint() const;

    platform::Steering steering_;
    std::shared_ptr<server::GameService> embedded_;
    std::shared_ptr<platform::HttpConnection> remote_;
    std::shared_ptr<platform::HttpConnection> internet_;
    platform::SteeredEndpoint toService_;
    platform::SteeredEndpoint toInternet_;
    platform::Downloader downloader_;

public:
    platform::DesktopDevice device;
    platform::LocalReports reports;
    platform::BackendClient backend;
    platform::BundleLibrary assets;
    platform::WebClient web;
    platform::CachingImageLoader images;
    platform::RemoteConfigClient remoteConfig;
    platform::DesktopPermissions permissions;
    platform::DesktopLocation location;
    platform::DesktopLinks links;
    platform::DesktopStore store;
    platform::StoredNotifications notifications;
    platform::DesktopPush push;
    platform::PlaceholderAds ads;
    platform::LocalSignIn signIn;
    platform::LocalSignIn appleSignIn;

private:
    std::unique_ptr<platform::Realtime> realtime_;
    platform::Services services_;
};

}  // namespace strivix
