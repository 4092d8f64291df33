/*
 * Checks the language a game starts in and how it switches while running, how a narrative shown
 * over a screen moves the player's progress, and how names are screened for bad words. The tests
 * built on a whole game first call StartWithScreen, which starts it, waits for the texts and fills
 * the label and screen they then read. They wrap it in ASSERT_NO_FATAL_FAILURE because a failed
 * ASSERT inside a helper leaves only the helper, and the test would go on with null references.
 * The locale and word tests need no running game.
 */
#include "app/i_controller_manager.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/iso_helper.h"
#include "app/localisation/profanity_controller.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/records/narrative.h"
#include "app/records/strivix_player.h"
#include "app/ui/ui_base_panel.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "platform/device.h"
#include "services/data/i_playfab_data_provider.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace strivix {
namespace {

class OneLabelScreen : public UIBasePanel {
public:
    using UIBasePanel::initializeView;
};

class Localisation : public GameTest {
protected:
    /// Runs a returning player's game until its texts have arrived, and opens a screen that says "cancel".
    void StartWithScreen() {
        options.save = Json::Parse("{}");
        Start();
        // The provider is looked up again on each poll and tested for null first, since it may not
        // exist yet when polling starts.
        const auto hasTexts = [] {
            return FindLocalisationProvider() && FindLocalisationProvider()->HasCopyDataForCurrentLanguage();
        };
        ASSERT_TRUE(driver->RunUntil(hasTexts, 10));
        // Read before the five seconds run below, which would otherwise count towards the arrival
        // time.
        textsArrivedAt = Time::Now();

        const Ref<Object> canvas = Instantiate("kit/canvas");
        // Keeps the label and the screen alive if the game changes scene while it runs on.
        canvas->KeepAcrossScenes();
        label = Object::Create("Text", canvas)->Add<Label>();
        label->SetText("cancel");
        screen = canvas->Add<OneLabelScreen>();
        screen->initializeView(canvas->Add<CanvasGroup>(), &Hub());
        driver->RunFor(5);
    }

    // The label's text is not set again here, so it has to follow the switch by itself. A switch
    // that is expected to fail passes the old text, and must likewise leave no busy indicator
    // behind.
    void ExpectSwitch(const std::string& code, std::string_view text) {
        Hub().getLocalisationProvider()->SetLanguage(code);
        driver->RunFor(1);
        EXPECT_EQ(label->Text(), text) << code;
        EXPECT_EQ(Translate("cancel"), text) << code;
        EXPECT_FALSE(Scenes::FindObject("Alerts/Busy")) << code;
    }

    Ref<OneLabelScreen> screen;
    Ref<Label> label;
    float textsArrivedAt = 0;
};

TEST_F(Localisation, StartsInTheDevicesLanguageAndSwitchesLive) {
    options.desktop.locale = "ca-ES";
    ASSERT_NO_FATAL_FAILURE(StartWithScreen());
    EXPECT_LT(textsArrivedAt, 0.5f) << "the login should have beaten the provider's start delay";
    EXPECT_EQ(label->Text(), "Cancel·la");
    ExpectSwitch("es-es", "Cancelar");
    ExpectSwitch("fr-fr", "Annuler");
    // German shows the English word, so the label still has to leave "Annuler".
    ExpectSwitch("de-de", "Cancel");
    ExpectSwitch("ca-ca", "Cancel·la");
    // Keys are case-sensitive: with Catalan current, "cancel" gives "Cancel·la", while the unknown
    // "Cancel" comes back as it went in.
    EXPECT_EQ(Translate("Cancel"), "Cancel");
}

TEST_F(Localisation, KeepsTheOldLanguageWhenTheNewOneCannotBeFetched) {
    ASSERT_NO_FATAL_FAILURE(StartWithScreen());
    Drive(R"(steer {"corruptTitleData": ["Localization_fr"]})");
    ExpectSwitch("fr-fr", "Cancel");
    Drive("network off");
    ExpectSwitch("es-es", "Cancel");
    EXPECT_EQ(Hub().getLocalisationProvider()->GetCurrentLanguage(), "en-us");
    Drive("network on");
    // The same request that failed offline now succeeds, so a failure must not be remembered.
    ExpectSwitch("es-es", "Cancelar");
}

TEST_F(Localisation, AMissingNarrativeDoesNotStopTheRoad) {
    ASSERT_NO_FATAL_FAILURE(StartWithScreen());
    constexpr int kUnknownId = 9999;
    bool wentOn = false;
    ASSERT_TRUE(screen->shouldDisplayNarrative(&Hub(), kUnknownId));
    screen->ShowNarrative(&Hub(), kUnknownId, {kNoOwner, [&] { wentOn = true; }});
    // No frame runs in between, so the continuation has to be called within ShowNarrative itself.
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(screen->shouldDisplayNarrative(&Hub()));
}

TEST_F(Localisation, AFinishedNarrativeRecordsTheScreensOwnIdNotTheOneShown) {
    ASSERT_NO_FATAL_FAILURE(StartWithScreen());
    // A reference into the cached record, so the last check reads what ShowNarrative stored there.
    int& ftueIndex = Hub().getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData->ftueIndex;
    ftueIndex = 4;
    EXPECT_FALSE(screen->shouldDisplayNarrative(&Hub(), 3));

    const Shared<GamePlayNarative> narrative = New<GamePlayNarative>();
    narrative->narrativeId = 5;
    narrative->narrations.push_back({.narativeText = {"ok"}});
    bool ended = false;
    screen->ShowNarrative(&Hub(), narrative, {kNoOwner, [&] { ended = true; }});
    for (int tap = 0; tap < 10 && !ended; ++tap) Drive("wait 0.5\ntap-if NextLine");
    ASSERT_TRUE(ended);
    // The index goes down from 4 to 3; the shown narrative's id, 5, is not used.
    EXPECT_EQ(ftueIndex, 3);
}

TEST(DeviceLanguage, IsOneOfTheFourAndKeepsTheCountry) {
    // Language and country are joined by one space, so "es-es " means an empty country. "ES" and
    // "MX" come back in lower case, and German falls back to en-us but keeps "de" as its country.
    const std::pair<platform::DeviceLocale, std::string_view> cases[] = {
        {{"en", "GB"}, "en-us gb"}, {{"ES", "MX"}, "es-es mx"}, {{"fr", "CA"}, "fr-fr ca"},
        {{"de", "DE"}, "en-us de"}, {{"es", ""}, "es-es "},     {{}, "en-us us"}};
    for (const auto& [locale, expected] : cases) {
        const auto [language, country] = ISOHelper::GetLanguageAndCountryCodes(locale);
        EXPECT_EQ(language + " " + country, expected);
    }
}

using WordFilter = WorldTest;

TEST_F(WordFilter, RefusesEveryLanguagesWordsButNotNamesThatContainThem) {
    const Ref<ProfanityController> filter = Instantiate<ProfanityController>("word_filter");
    for (const char* name : {"Sh1thead", "el CABRÓN", "putain9", "collons"})
        EXPECT_FALSE(filter->ValidateComplex(name)) << name;
    for (const char* name : {"Scunthorpe", "Cassie", "Dominique", "Computer", " "})
        EXPECT_TRUE(filter->ValidateComplex(name)) << name;
    filter->SetFilter(Language::Spanish);
    // Two spaces become one, and the six stars count letters, not bytes: "ó" takes two bytes in
    // UTF-8.
    EXPECT_EQ(filter->Replace("un  cabrón"), "un ******");
}

TEST_F(WordFilter, TheNameCheckLogsAHeadingAndThenTheRefusedNamesInOrder) {
    const Ref<ProfanityController> filter = Instantiate<ProfanityController>("word_filter");
    std::vector<std::string> errors;
    const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    filter->CheckNames({"Cassie", "putain9", "Dominique", "collons"});
    filter->CheckNames({"Cassie", "Scunthorpe"});
    // All refused names of one call form a single entry, and the second call, which refuses none,
    // adds not even a heading.
    EXPECT_EQ(errors, (std::vector<std::string>{"PROFANITY CHECK", "putain9\ncollons\n"}));
}

}  // namespace
}  // namespace strivix
