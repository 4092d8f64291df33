#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
class Tutorial;
class UiNarativeView;
class UiRateUs;
class UiRewardScreen;
struct GamePlayNarative;
struct Reward;
struct RewardScreenCustomization;

/// The layer above a scene's screens, with the views that any of them may open over itself. It fades in before the
/// view opens and out after it has ended, and then the callback runs. In a scene without one, nothing happens.
class OverlayView : public Component {
public:
    enum class Clock { Game, Real };

    static constexpr int kDefaultTriplePrice = 15;  ///< Tokens.

    static Ref<OverlayView> GetInstance() { return _instance; }

    /// For a narrative that is not available, the callback runs at once.
    static void ShowNarrativeEvent(IControllerManager* controllerManager, const GamePlayNarative& gamePlayNarative,
                                   Action callback = {});
    static void ShowRewardUI(IControllerManager* controllerManager, std::vector<Shared<Reward>> rewards,
                             Action aCallback = {}, bool doubleRewards = false, bool tripleRewards = false,
                             int tokensNeeded = kDefaultTriplePrice,
                             Shared<RewardScreenCustomization> rewardScreenCustomization = {},
                             bool forceReward = false);
    /// The controls help, which also opens while the game is paused.
    static void ShowTutorialUI(IControllerManager* controllerManager, Action aCallBack = {}, bool mandatory = false);
    static void CloseTutorialUI();
    static void ShowRateUS(IControllerManager* controllerManager, Action aCallback = {});

    // Templates, which a caller instantiates under an object of its own. Empty without an overlay.
    /// `Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(), Self())->Show(...)`
    static Template GetGenricPopup();
    static Template GetLootboxUnlockedUI();

    /// `open` shows the view, and is handed the action that the view calls when it ends.
    void Host(Owner view, Clock clock, Callback<Action> open, Action callback);
    Ref<CanvasGroup> SceneParent() const { return sceneParent; }
    /// Whether any view is open, or the layer is still fading.
    bool IsShowing() const;

    void Describe(Description& description) override;

private:
    void OnCreate() override;

    void Release(Owner view, Clock clock, Action callback);
    void MarkOpen(Owner view);
    void FadeRoot(Clock clock, Action then);

    static inline Ref<OverlayView> _instance;

    Ref<CanvasGroup> sceneParent;
    Ref<UiNarativeView> narrativeViewUI;
    Ref<UiRewardScreen> rewardScreenUI;
    Ref<Tutorial> tutorialScreenUI;
    Ref<UiRateUs> rateUS;
    Template uiGenericTwoButtonPopup;
    Template lootBoxUnlockedUI;

    std::vector<Lifetime> openViews;
};

}  // namespace strivix
