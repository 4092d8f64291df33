#pragma once

#include "app/common.h"
#include "app/records/reward.h"

namespace strivix {

class IControllerManager;
class IPlayfabDataProvider;
class RewardBackdrop;
class UiRewardItem;
struct RewardScreenCustomization;

/// The screen, in the overlay, that shows rewards one by one, credits each as it appears, and offers to multiply them.
class UiRewardScreen final : public Component {
public:
    /// Double costs a video and triple `tokensNeeded`; `forceReward` takes an offer without asking.
    /// `shouldBeconverted` shows the tiles without a pause.
    void Display(IControllerManager* hub, RewardList rewards, Action aCallback, bool doubleRewards, bool tripleRewards,
                 int tokensNeeded, Shared<RewardScreenCustomization> rewardScreenCustomization, bool shouldBeconverted,
                 bool forceReward);
    /// Closes the screen, unless there are surplus stickers to turn into coins first.
    void onContinueClick();

    void Describe(Description& description) override;

private:
    struct Offers {
        bool doubled = false, tripled = false, forced = false;
        int price = 0;  ///< Tokens, for the triple.
    };
    struct Tile {
        Shared<Reward> reward;
        Ref<UiRewardItem> view;
    };

    void OnCreate() override;
    IPlayfabDataProvider& Provider() const;

    Routine ShowTiles(RewardList rewards, float interval);
    Ref<UiRewardItem> AddTile(Reward& reward);
    void Fill(UiRewardItem& tile, Reward& reward);
    void FillStickers(UiRewardItem& tile, Reward& reward);
    void FitTiles(int count);

    void MakeOffers();
    void WithdrawOffers();
    void OnAddDoubleRewards();
    void OnAdCompleted();
    void OnAddTrippleRewards();
    void GetTokens();
    void SetOverlayShown(bool shown);
    void Multiply(int factor, const std::string& reason);

    bool ConvertMaxedStickers();
    Shared<Reward> SellSurplusStickers(int itemId);
    void FlipTileToIcon(int childNo, Shared<Reward> coins);
    void Close();

    Template rewardItemPrefab;
    Ref<RewardBackdrop> backdrop;
    Ref<Object> itemParent;
    Ref<Button> buttonContinue, buttonDoubleRewards, buttonTripleRewards;
    Ref<Label> triplePrice;
    std::vector<std::string> bgType;  ///< Asset keys of the tiles' backgrounds, by rarity.
    Picture insufficientTokensSprite;

    IControllerManager* controllerManager = nullptr;
    Action callback;
    Offers offers;
    std::vector<Tile> tiles;
    int previousTokens = 0;  ///< The balance without the tokens that are being shown.
    int shownTokens = 0;
};

}  // namespace strivix
