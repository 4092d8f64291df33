/*
 * Tells short narratives over the menu and checks how taps advance them, how often their end is
 * announced and which steps are reported. Tell opens the overlay with a callback that counts
 * endings, and the tests then tap through it by driver script. Reports are gathered from both the
 * sent and the pending events.
 */
#include "app/records/narrative.h"
#include "app/ui/overlay_view.h"
#include "services/services_test.h"

namespace strivix {
namespace {

class NarrativeTest : public ServicesTest {
protected:
    void Tell(std::vector<Narration> narrations) {
        StartAtMenu();
        OverlayView::ShowNarrativeEvent(&Hub(), {7, std::move(narrations)}, {kNoOwner, [this] { ++endings; }});
    }

    int endings = 0;
};

TEST_F(NarrativeTest, ATapAnywhereAdvancesOnceTheLineIsTyped) {
    Tell({{.narativeText = {"match.extra.time.offer", "match.goal"}}, {.narativeText = {"match.won"}}});
    const std::string tap = "touch 0 down 600 200\nwait 0.05\ntouch 0 up 600 200\n";
    // This first tap comes while the line is still being typed, so two seconds later the same line
    // must still be up.
    Drive("wait 0.5\n" + tap + "wait 2");
    ExpectText("match.extra.time.offer");
    // Each tap now moves on by one line, the second crossing from the first narration into the
    // next.
    Drive(tap + "wait 1\n" + tap + "wait 1");
    ExpectText("match.won");
    EXPECT_EQ(endings, 0);
    Drive(tap + "wait 1");
    EXPECT_EQ(endings, 1);
}

TEST_F(NarrativeTest, SkippingOnTheLastLineEndsItOnce) {
    Tell({{.narativeText = {"match.goal", "match.won"}}});
    // The second half of the double tap arrives when the end is already under way and must not
    // announce it again.
    Drive("wait 1\ntap NextLine\nwait 1\ndouble-tap SkipNarrative\nwait 1");
    EXPECT_EQ(endings, 1);
}

TEST_F(NarrativeTest, ItsStepsAndItsSkipAreReported) {
    Tell({{.narativeText = {"match.goal", "match.won"}}, {.narativeText = {"match.lost"}}});
    Drive("wait 1\ntap NextLine\nwait 1\ntap SkipNarrative\nwait 8");
    std::vector<std::string> steps;  // Those already sent, then those waiting.
    for (const Json& event : Outside().reports.events.Read()) {
        if (!event["event"].AsString().starts_with("Tutorial")) continue;
        const Json* step = event["parameters"].Find("step_name");
        steps.push_back(event["event"].AsString() + (step ? " " + step->AsString() : ""));
    }
    for (const auto& event : Sender().PendingEvents()) {
        if (!event.eventName.starts_with("Tutorial")) continue;
        std::string step = event.eventName;
        for (const auto& parameter : event.eventParams) {
            if (parameter.name == "step_name") step += " " + parameter.value.value_or("");
        }
        steps.push_back(step);
    }
    // The step completed is the line left by NextLine, and the skip names the line then on screen.
    // The narration that was never reached, match.lost, must not appear.
    EXPECT_EQ(steps, (std::vector<std::string>{"TutorialStarted", "TutorialStepCompleted match.goal",
                                               "TutorialSkipped match.won", "TutorialCompleted"}));
}

}  // namespace

}  // namespace strivix
