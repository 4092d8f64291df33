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
    Drive("wait 0.5\n" + tap + "wait 2");
    ExpectText("match.extra.time.offer");
    Drive(tap + "wait 1\n" + tap + "wait 1");
    ExpectText("match.won");
    EXPECT_EQ(endings, 0);
    Drive(tap + "wait 1");
    EXPECT_EQ(endings, 1);
}

TEST_F(NarrativeTest, SkippingOnTheLastLineEndsItOnce) {
    Tell({{.narativeText = {"match.goal", "match.won"}}});
    Drive("wait 1\ntap NextLine\nwait 1\ndouble-tap SkipNarrative\nwait 1");
    EXPECT_EQ(endings, 1);
}

}  // namespace

}  // namespace strivix
