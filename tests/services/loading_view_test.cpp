/*
 * Checks the loading screen's gauge and its label after the game has finished loading. The view is
 * initialised a second time on its own panel, which sets the progress back to 0, and the tests
 * then call it directly while the driver lets time pass.
 */
#include "services/screens/loading_view.h"

#include "app/localisation/translate.h"
#include "app/ui/view_resource.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "services/services_test.h"

namespace strivix {
namespace {

class LoadingViewTest : public ServicesTest {
protected:
    /// Opened again once the loading is over.
    LoadingView& Reopen() {
        StartLoaded();
        const Ref<CanvasGroup> panel = Hub().getViewResource()->LOADING_UI_PANEL;
        LoadingView& view = *panel->Self()->Get<LoadingView>();
        view.InitializeView(panel, &Hub());
        return view;
    }

    /// The screen's one label.
    static std::string Status() {
        return Hub().getViewResource()->LOADING_UI_PANEL->Self()->GetInChildren<Label>()->Text();
    }
};

TEST_F(LoadingViewTest, AnUpdateWithoutTweenReplacesOneUnderWayAndTheGaugeStopsAtOne) {
    LoadingView& view = Reopen();
    EXPECT_EQ(view.GetOverallLoadingProgress(), 0);
    bool called = false;
    // The amount is added to the gauge over time. The bounds below are wide, as they only have to
    // show that the tween has begun and is not over.
    view.UpdateLoading(0.5f, {kNoOwner, [&] { called = true; }}, /*requireTween=*/true);
    Drive("wait 0.2");
    const float halfway = view.GetOverallLoadingProgress();
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.4f);

    // The 0.3 is added to where the gauge stands, not to where the tween was heading: stopped at
    // 0.2 it gives 0.5, not 0.8. The replaced tween's callback is dropped with it.
    view.UpdateLoading(0.3f, {}, /*requireTween=*/false);
    Drive("wait 1");
    EXPECT_FLOAT_EQ(view.GetOverallLoadingProgress(), halfway + 0.3f);
    EXPECT_FALSE(called);

    // The gauge stands between 0.4 and 0.7 here, so 0.9 more would pass 1. The callback still
    // comes though the gauge is cut short.
    view.UpdateLoading(0.9f, {kNoOwner, [&] { called = true; }}, /*requireTween=*/true);
    Drive("wait 1");
    EXPECT_EQ(view.GetOverallLoadingProgress(), 1);
    EXPECT_TRUE(called);
}

TEST_F(LoadingViewTest, TheDownloadIsShownWithTwoDecimals) {
    LoadingView& view = Reopen();
    for (const auto& [progress, shown] : {std::pair{0.0f, "0.00%"}, {0.4567f, "45.67%"}, {1.0f, "100.00%"}}) {
        view.UpdateLabelForDownloading(progress);
        EXPECT_EQ(Status(), Translate("Downloading Assets") + " " + shown);
    }
}

}  // namespace
}  // namespace strivix
