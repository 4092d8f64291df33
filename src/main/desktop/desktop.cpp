/*
 * Builds the platform services of a desktop run and steers them while it lasts. Without a server
 * URL the game service and the relay run inside the process; with one, requests go out to that
 * server. The backend client and the downloader send through steered endpoints, so a change of
 * steering meets their requests on the way. Install ties the object to the current world and to
 * the engine's fault listener, and the destructor unties the listener first. SeedReturningPlayer
 * goes round the steering and talks to the service directly.
 */
#include "main/desktop/desktop.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/scene/content.h"
#include "engine/scene/world.h"
#include "main/desktop/embedded_relay.h"
#include "platform/client/relay_client.h"
#include "protocol/data.h"
#include "server/game_service.h"

namespace strivix {
namespace {

namespace fs = std::filesystem;
using platform::HttpConnection;

// A name that no real host can have.
constexpr std::string_view kEmbeddedUrl = "http://embedded.invalid";
// What the game appends to the device's id to log in.
constexpr std::string_view kDeviceLoginSuffix = "zrk1";

std::string ServiceUrl(const DesktopOptions& options) {
    if (options.serverUrl.empty()) return std::string(kEmbeddedUrl);
    if (!platform::IsWebUrl(options.serverUrl)) throw std::runtime_error("The server must be an http or https URL.");
    return options.serverUrl.substr(0, options.serverUrl.find_last_not_of('/') + 1);
}

// Null with a server, and the constructor and ServiceEndpoint read that null as the choice between
// the two. It takes the current world's clock, so that world must exist first.
std::shared_ptr<server::GameService> Embed(const DesktopOptions& options) {
    if (!options.serverUrl.empty()) return nullptr;
    const fs::path builtIn = fs::path(engine::Content::ShareFolder()) / "content";
    return std::make_shared<server::GameService>(
        server::ServiceOptions{.dataFolder = options.dataFolder,
                               .contentFolder = options.contentFolder.empty() ? builtIn : options.contentFolder,
                               .titleDataOverrides = options.titleDataOverrides,
                               .clock = &engine::World::Current().GetClock(),
                               .seed = options.seed,
                               .trustsLocalSignIn = true});
}

std::unique_ptr<platform::Realtime> MakeRealtime(const DesktopOptions& options, platform::Backend& backend) {
    if (options.serverUrl.empty()) return std::make_unique<EmbeddedRelay>(engine::World::Current().GetClock());
    return std::make_unique<platform::RelayClient>(backend, options.serverUrl);
}

std::shared_ptr<HttpConnection> Connect(std::string baseUrl) {
    // getenv gives null for an unset variable, and a string must not be made from null.
    const char* certificates = std::getenv("SSL_CERT_FILE");
    return std::make_shared<HttpConnection>(
        HttpConnection::Options{std::move(baseUrl), certificates ? certificates : ""});
}

// Blocks until the endpoint answers. It throws on a refusal, with the service's own words, and
// also when an accepted answer does not parse, since value() throws on an empty optional.
template <protocol::Operation Request>
Request::Result CallNow(protocol::Endpoint& endpoint, const Request& request, std::string token = {}) {
    const protocol::HttpResponse response =
        endpoint.Send({.method = protocol::Method::Post,
                       .path = fmt::format("{}{}", protocol::kApiPrefix, Request::kName),
                       .sessionToken = std::move(token),
                       .body = engine::ToJsonText(request)});
    if (!response.Ok()) throw std::runtime_error(fmt::format("{} failed: {}", Request::kName, response.body));
    return engine::FromJsonText<typename Request::Result>(response.body).value();
}

// Makes a misspelt member an error, so that SteerByJson can refuse the change instead of ignoring
// part of it.
class StrictReader final : public engine::Reader {
    void OnUnknownMember(std::string_view name) override { Fail(fmt::format("unknown member \"{}\"", name)); }
};

}  // namespace

Desktop& Desktop::Install(const DesktopOptions& options) {
    const std::shared_ptr<Desktop> desktop(new Desktop(options));
    // The pointer to `services_` shares ownership of the whole Desktop, so whoever keeps the
    // services keeps everything they refer to. The reference returned below is good only as long
    // as that lasts.
    platform::Install({desktop, &desktop->services_});
    engine::SetFaultListener([&reports = desktop->reports](const engine::Fault& fault) {
        reports.SetCustomKey("during", fault.during);
        reports.RecordException(fault.message);
    });
    return *desktop;
}

// Members are built in the order of their declaration, whatever the order here, and several lean
// on it: ServiceEndpoint reads `embedded_` and `remote_`, others ask `device` for its locale or
// id, and `services_` comes last because it dereferences `realtime_`. The device gets the seed
// only with the embedded service.
Desktop::Desktop(const DesktopOptions& options)
    : embedded_(Embed(options)),
      remote_(Connect(ServiceUrl(options))),
      internet_(Connect("")),
      toService_(ServiceEndpoint()),
      toInternet_(internet_),
      downloader_(ServiceUrl(options), toService_, toInternet_),
      device(steering_, options.dataFolder, options.locale, embedded_ ? options.seed : std::nullopt),
      reports(options.dataFolder / "reports"),
      backend(toService_, device.Info().locale.countryCode),
      assets(downloader_, options.dataFolder / "cache" / "bundles"),
      web(downloader_),
      images(downloader_, options.dataFolder / "cache" / "pictures"),
      remoteConfig(downloader_),
      permissions(steering_),
      location(steering_),
      links(options.launchLink, options.startsBrowser),
      store(steering_),
      notifications(options.dataFolder / "notifications.json", options.launchNotification),
      push(steering_, device.Info().uniqueId),
      ads(steering_, device.Info().locale.languageCode),
      signIn(steering_, options.dataFolder / "signed_in_account", device.Info().locale.languageCode),
      appleSignIn(steering_, options.dataFolder / "signed_in_apple_account", device.Info().locale.languageCode,
                  platform::kAppleAccountsTitle),
      realtime_(MakeRealtime(options, backend)),
      services_{backend,       assets, web,   images, remoteConfig, device,    permissions,
                location,      links,  store, store,  reports,      reports,   reports,
                notifications, push,   ads,   signIn, appleSignIn,  *realtime_} {}

// The members then finish the requests already made.
Desktop::~Desktop() {
    // The listener holds a reference to `reports`, so it must go before that member is destroyed.
    engine::SetFaultListener({});
    remote_->BeginShutdown();
    internet_->BeginShutdown();
}

std::shared_ptr<protocol::Endpoint> Desktop::ServiceEndpoint() const {
    if (embedded_) return embedded_;
    return remote_;
}

// Both endpoints are handed the steering after each change, so a change made to `steering_`
// elsewhere would not be passed on to them.
void Desktop::Steer(const std::function<void(platform::Steering&)>& change) {
    change(steering_);
    toService_.SetSteering(steering_);
    toInternet_.SetSteering(steering_);
}

bool Desktop::SteerByJson(const engine::Json& change, std::string* error) {
    // The JSON is read into a copy, which starts from the present steering and replaces it only if
    // the whole reading succeeds. A failure halfway therefore leaves nothing half changed. Only
    // the first error is reported, and `error` may be null.
    platform::Steering changed = steering_;
    StrictReader reader;
    engine::ReadValue(change, changed, reader);
    if (reader.Failed() && error) *error = reader.Errors().front();
    if (!reader.Failed()) Steer([&](platform::Steering& steering) { steering = changed; });
    return !reader.Failed();
}

void Desktop::SetOnline(bool online) {
    using enum platform::Reachability;
    Steer([online](platform::Steering& outside) {
        outside.network = online ? ReachableViaLocalAreaNetwork : NotReachable;
    });
}

std::string Desktop::SeedReturningPlayer(const std::function<std::string(const std::string&)>& makeSave) {
    // This must be the id that the game itself logs in with, or the save would land in another
    // account.
    const std::string customId = device.Info().uniqueId + std::string(kDeviceLoginSuffix);
    // The login comes first, because makeSave needs the player's id and the upload needs the
    // session token. Consent is recorded only once both calls have succeeded.
    const auto login = CallNow(*ServiceEndpoint(), protocol::LoginWithCustomId{customId, true});
    const protocol::UpdateUserData upload{.data = {{std::string(protocol::kSaveDataKey), makeSave(login.playerId)}}};
    CallNow(*ServiceEndpoint(), upload, login.sessionToken);
    reports.SetConsent(platform::AnalyticsConsent{true, true, true, true});
    return login.playerId;
}

}  // namespace strivix
