#include "legacy/tools/playfab_test.h"

#include "app/internet_connection_provider.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/iso_helper.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/label.h"
#include "platform/device.h"
#include "platform/services.h"

namespace strivix {

ENGINE_COMPONENT(PlayfabTest);
ENGINE_COMPONENT(PlayfabTesting);

Ref<IInternetConnectionProvider> FindOrAddConnectionProvider(Ref<Object> owner) {
    for (const Ref<Object>& child : owner->Children()) {
        if (const Ref<IInternetConnectionProvider> found = child->Get<IInternetConnectionProvider>()) {
            return found;
        }
    }
    return Object::Create("Internet Connection Provider", owner)->Add<strivix::InternetConnectionProvider>();
}

PlayfabTest::~PlayfabTest() = default;

void PlayfabTest::Describe(Description& description) {
    ENGINE_FIELDS(description, text, defaultLanguageCode, defaultCountryCode);
    ENGINE_METHOD(description, ExecuteAPI);
    ENGINE_METHOD(description, Test);
}

Ref<IInternetConnectionProvider> PlayfabTest::InternetConnectionProvider() {
    if (!m_internetConnectionProvider) m_internetConnectionProvider = FindOrAddConnectionProvider(Self());
    return m_internetConnectionProvider;
}

IPlayFabController& PlayfabTest::PlayFabController() {
    if (!m_PlayFabControllerProvider) {
        m_PlayFabControllerProvider =
            std::make_unique<strivix::PlayFabController>("", InternetConnectionProvider(), /*automaticallyLogin=*/true);
    }
    return *m_PlayFabControllerProvider;
}

ILocalisationProvider* PlayfabTest::LocalisationProvider() {
    if (!m_PlayFabLocalisationProvider && MainApplication::Hub()) {
        m_PlayFabLocalisationProvider = MainApplication::Hub()->getLocalisationProvider().Pointer();
    }
    return m_PlayFabLocalisationProvider;
}

void PlayfabTest::GetLanguageAndRegionCodes(std::string& language, std::string& region) const {
    const ISOHelper::LanguageAndCountry codes = ISOHelper::GetLanguageAndCountryCodes(
        platform::Get().device.Info().locale, defaultLanguageCode, defaultCountryCode);
    language = codes.language;
    region = codes.country;
}

void PlayfabTest::OnStart() {
    PlayFabController().OnLogin.Add(this, &PlayfabTest::OnLogin);
    AlertView::ShowActivityIndicator();
    GetLanguageAndRegionCodes(languageCode, countryCode);
}

void PlayfabTest::OnLogin(bool isNewUser) {
    LogInfo("logged in, new user: {}", ToText(isNewUser));
    AlertView::HideActivityIndicator();
    PlayFabController().SetLanguageAndRegion(languageCode, countryCode);
}

void PlayfabTest::ExecuteAPI() {
    LogInfo("Executing API");
    AlertView::ShowActivityIndicator();
    PlayFabController();
    const auto onData = [this](PlayFabAPIResonse response, const std::optional<TestData>& data) {
        AlertView::HideActivityIndicator();
        if (response != PlayFabAPIResonse::Success) return;
        const std::string shown = fmt::format("id: {}, version: {}, guid: {}, stringData: {}", data->id, data->version,
                                              data->guid, data->stringData);
        if (text) text->SetText(shown);
        LogInfo("{}", shown);
    };
    m_PlayFabControllerProvider->GetTitleData<TestData>("TestData", {this, onData}, "");
}

void PlayfabTest::LogFirst() {
    ILocalisationProvider* copy = LocalisationProvider();
    LogInfo("{}", copy ? copy->GetCopyForCurrentLanguage("First") : std::string("First"));
}

void PlayfabTest::Test() {
    GetLanguageAndRegionCodes(languageCode, countryCode);
    LogFirst();
}

void PlayfabTest::OnUpdate() {
    if (Input::Get().KeyWentDown("A")) LogFirst();
    if (Input::Get().KeyWentDown("S")) {
        if (ILocalisationProvider* copy = LocalisationProvider()) copy->SetLanguage("en - us");
        LogFirst();
    }
}

// ---- The device login alone

std::optional<std::string> ZRK_EncryptorConfig::ClientID() const {
    return FromBase64(clientId);
}

PlayfabTesting::~PlayfabTesting() = default;

void PlayfabTesting::Describe(Description& description) {
    ENGINE_FIELDS(description, testTitleId, encryptorConfig);
}

Ref<IInternetConnectionProvider> PlayfabTesting::InternetConnectionProvider() {
    if (!m_internetConnectionProvider) m_internetConnectionProvider = FindOrAddConnectionProvider(Self());
    return m_internetConnectionProvider;
}

void PlayfabTesting::OnStart() {
    controller = std::make_unique<strivix::PlayFabController>(testTitleId, InternetConnectionProvider(),
                                                              /*automaticallyLogin=*/false);
    controller->LoginWithDeviceID({this, [](bool success) { LogInfo("{}", ToText(success)); }});
    // The id is read to show that it deciphers; it never reaches the log.
    const std::optional<std::string> clientId = encryptorConfig.ClientID();
    LogInfo("This is a decrypted value :{}", clientId ? "" : " (unreadable)");
}

}  // namespace strivix
