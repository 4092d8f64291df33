/*
 * Plays the consent screen inside the running game: driver commands tap its texts and buttons, and
 * the tests then read the save and the queued analytics. StartAtPolicy supplies a policy of five
 * consents and runs the loading, so it comes first in each test. Two tests answer the panel that
 * follows the loading, for a first acceptance and for a changed document. The last one opens the
 * same panel again through InitializeView in its checking mode.
 */
#include "services/screens/policy_view.h"

#include "app/records/application_details.h"
#include "app/ui/view_resource.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "services/services_test.h"

namespace strivix {
namespace {

class PolicyViewTest : public ServicesTest {
protected:
    /// A returning player who has accepted version "1.0" of both documents, or with `save` something else.
    void StartAtPolicy(std::string_view versions, std::string_view save = "{}") {
        // The override must be written before StartLoaded, because the options are read when the
        // driver is created. First is the one mandatory consent and Third the one for ads, so the
        // stored answers can be told apart by position.
        OverrideTitleData("policy_v2", "{" + std::string(versions) + R"(, "policies_en": [{"consents": [
            {"text": "First", "isMandatory": true}, {"text": "Second"}, {"text": "Third", "isAdsConsent": true},
            {"text": "Fourth"}, {"text": "Fifth"}]}]})");
        StartLoaded(save);
    }

    static bool CanAccept() { return Scenes::FindObject("Choices/Accept")->Get<Button>()->IsInteractable(); }
    static std::vector<bool> Stored() { return Save().policyDetails->acceptedConsents; }

    static constexpr char kUnchanged[] = R"("privacyVersion": "1.0", "tycVersion": "1.0")";
    static constexpr char kNeverAccepted[] =
        R"({"gameData": {"policyDetails": {"latestPolicyVersionAccepted": "", "latestTyCVersionAccepted": ""}}})";
};

TEST_F(PolicyViewTest, AcceptWaitsForTheMandatoryConsentsAndEveryAnswerIsStored) {
    StartAtPolicy(kUnchanged, kNeverAccepted);
    Drive("tap \"Second\"");
    EXPECT_FALSE(CanAccept());
    Drive("tap \"First\"");
    EXPECT_TRUE(CanAccept());
    // The second tap on First takes the answer back, which closes Accept again although Second and
    // Fifth are on. The drag moves the list before Fifth is tapped.
    Drive("tap \"First\"\ndrag 1000 480 1000 200\nwait 2\ntap \"Fifth\"");
    EXPECT_FALSE(CanAccept());

    // AcceptNecessary turns First on for the player and keeps the rest as answered: Second and
    // Fifth true, Third and Fourth false. The parameters come from the newest queued event, so
    // they are read before another command can queue one.
    Drive("tap AcceptNecessary");
    EXPECT_EQ(Stored(), (std::vector{true, true, false, false, true}));
    EXPECT_EQ(LastParameter("P2"), "1");
    EXPECT_EQ(LastParameter("TyP"), "0");
    Drive("until-gone MenuUI/Policy 1");
}

TEST_F(PolicyViewTest, AnUpdateLinksToWhatChangedAndKeepsTheAnswers) {
    StartAtPolicy(R"("privacyVersion": "1.0", "tycVersion": "1.1")");
    // Taken before the update is accepted, to compare with the save afterwards. Just the terms go
    // from 1.0 to 1.1, so there is a link for them and none for privacy.
    const std::vector<bool> answers = Stored();
    EXPECT_FALSE(Scenes::FindObject("Choices/AcceptNecessary", Search::All)->IsActive());
    Drive("check-texts\nexpect screen /controls lacks \"PrivacyLink\"\ntap TermsLink\ntap AcceptUpdate");
    EXPECT_EQ(Outside().links.LastOpened(), Provider().getAllLinksInformation()->about);
    EXPECT_EQ(Save().policyDetails->latestTyCVersionAccepted, "1.1");
    EXPECT_EQ(Stored(), answers);
}

TEST_F(PolicyViewTest, AReviewFixesTheMandatoryConsentsAndCanBeCancelled) {
    // The save holds two answers for five consents, and the first refuses the mandatory one.
    // Cancelling must leave exactly this pair, neither filled up to five nor corrected.
    StartAtPolicy(kUnchanged, R"({"gameData": {"policyDetails": {"acceptedConsents": [false, true]}}})");
    const Ref<CanvasGroup> panel = Hub().getViewResource()->POLICY_UI_PANEL;
    const auto review = [&] {
        panel->Self()->Get<PolicyView>()->InitializeView(panel, &Hub(), nullptr, PolicyShowType::CHECK_POLICY);
        panel->Self()->SetAsLastSibling();
        Drive("wait 0.5");
    };
    review();
    const std::vector<Ref<Toggle>> toggles = panel->Self()->GetAllInChildren<Toggle>();
    const auto colours = [](const Ref<Toggle>& toggle) {
        return std::pair{toggle->TargetGraphic()->GetColor(), toggle->CheckMark()->Get<Graphic>()->GetColor()};
    };
    EXPECT_FALSE(toggles[0]->IsInteractable());
    // The fixed first consent is grey; the second, which the player turned on, shows the usual colours.
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(colours(toggles[0]), std::pair(grey, grey));
    EXPECT_NE(colours(toggles[1]).first, grey);
    Drive("tap \"Third\"\ntap Choices/Cancel\nwait 1");
    EXPECT_EQ(Stored(), (std::vector{false, true}));

    review();
    // Accepting stores all five: First is forced from false to true, Second stays on, and Fourth
    // is the new tap. Third is false because its tap belonged to the cancelled review.
    Drive("tap \"Fourth\"\ntap Choices/Accept");
    EXPECT_EQ(Stored(), (std::vector{true, true, false, true, false}));
}

}  // namespace
}  // namespace strivix
