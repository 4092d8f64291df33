#pragma once

#include <memory>

namespace strivix::platform {

class Analytics;
class AssetLibrary;
class Attribution;
class Backend;
class CrashReports;
class Device;
class ImageLoader;
class Links;
class LocalNotifications;
class LocationService;
class Permissions;
class PreRegistrationStore;
class PushMessaging;
class Realtime;
class RemoteConfig;
class Review;
class RewardedAds;
class SignIn;
class Web;

/// Everything outside the game. Include the header of each service that you use.
/// Every callback and event comes on the main thread and on a later frame, never inside the request.
struct Services {
    Backend& backend;                       // backend.h
    AssetLibrary& assets;                   // asset_library.h
    Web& web;                               // web.h
    ImageLoader& images;                    // image_loader.h
    RemoteConfig& remoteConfig;             // remote_config.h
    Device& device;                         // device.h
    Permissions& permissions;               // permissions.h
    LocationService& location;              // location_service.h
    Links& links;                           // links.h
    Review& review;                         // app_store.h
    PreRegistrationStore& preRegistration;  // app_store.h
    Analytics& analytics;                   // reporting.h
    Attribution& attribution;               // reporting.h
    CrashReports& crashReports;             // reporting.h
    LocalNotifications& notifications;      // local_notifications.h
    PushMessaging& push;                    // push_messaging.h
    RewardedAds& ads;                       // rewarded_ads.h
    SignIn& signIn;                         // sign_in.h: Google's
    SignIn& appleSignIn;                    // sign_in.h
    Realtime& realtime;                     // realtime.h
};

/// The services of the current world. Throws if none were installed.
Services& Get();
bool IsInstalled();

/// The current world keeps them until all its objects are gone.
void Install(std::shared_ptr<Services> services);

}  // namespace strivix::platform
