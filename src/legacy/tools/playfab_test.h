#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common.h"
#include "legacy/provider/play_fab_controller.h"

namespace strivix {

class IInternetConnectionProvider;
class ILocalisationProvider;

/// Finds the connectivity watcher among an object's children, or gives it one.
Ref<IInternetConnectionProvider> FindOrAddConnectionProvider(Ref<Object> owner);

/// A developer's try of the in-house backend library: it logs in with the device, sets the profile's language, reads
/// one title-data record into its label, and logs a text on the A and S keys.
class PlayfabTest final : public Component {
public:
    /// The title-data record that ExecuteAPI reads.
    struct TestData {
        std::string id;
        int version = 0;
        std::string guid;
        std::string stringData;
        ENGINE_RECORD(id, version, guid, stringData)
    };
    struct CopyList {
        std::string key;
        std::string copy;
        ENGINE_RECORD(key, copy)
    };
    struct Locale {
        std::string languageKey;
        std::vector<CopyList> copyList;
        ENGINE_RECORD(languageKey, copyList)
    };

    ~PlayfabTest() override;
    void Describe(Description& description) override;

    /// Made on first use, with an automatic device login.
    IPlayFabController& PlayFabController();
    Ref<IInternetConnectionProvider> InternetConnectionProvider();
    /// The game's, when the game is running; a developer's scene alone has none.
    ILocalisationProvider* LocalisationProvider();
    void GetLanguageAndRegionCodes(std::string& language, std::string& region) const;
    void Test();
    void ExecuteAPI();

    Ref<Label> text;
    std::string defaultLanguageCode = "en";
    std::string defaultCountryCode = "us";
    std::string languageCode;
    std::string countryCode;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLogin(bool isNewUser);
    void LogFirst();

    std::unique_ptr<strivix::PlayFabController> m_PlayFabControllerProvider;
    Ref<IInternetConnectionProvider> m_internetConnectionProvider;
    ILocalisationProvider* m_PlayFabLocalisationProvider = nullptr;
};

/// The encryptor configuration: it holds the client id enciphered, and gives it back plain.
struct ZRK_EncryptorConfig {
    std::string clientId;  ///< In base 64.
    ENGINE_RECORD(clientId)

    /// Nothing when the stored text does not decipher.
    std::optional<std::string> ClientID() const;
};

/// Logs in through the in-house library with the device, and proves that the client id can be read without showing it.
class PlayfabTesting final : public Component {
public:
    ~PlayfabTesting() override;
    void Describe(Description& description) override;
    Ref<IInternetConnectionProvider> InternetConnectionProvider();

    /// The title that the library names; the service has one.
    std::string testTitleId = "STRIVIX-DEV";
    ZRK_EncryptorConfig encryptorConfig;

private:
    void OnStart() override;

    std::unique_ptr<strivix::PlayFabController> controller;
    Ref<IInternetConnectionProvider> m_internetConnectionProvider;
};

}  // namespace strivix
