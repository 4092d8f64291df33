/*
 * Runs a showing of rewards from Display to Close. ShowTiles fades the screen in, credits the
 * rewards one at a time with a tile for each, saves, and then reveals the Continue button and the
 * offers. An offer taken leads to Multiply, which credits the extra share of what is in `tiles`.
 * Continue first turns surplus stickers into coins, if there are some, and otherwise closes the
 * screen and runs the callback. The `tiles` list ties each reward to its view throughout, and two
 * token counts separate the player's earlier balance from the tokens being shown.
 */
#include "match_ui/rewards/ui_reward_screen.h"

#include <array>
#include <map>

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/records/find_by.h"
#include "app/records/player_records.h"
#include "app/records/special_events.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_base_panel.h"
#include "app/ui/ui_helper.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "avatar/avatar_inventory_data.h"
#include "economy/shop/ui_reward_item.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "match_ui/rewards/crediting.h"
#include "match_ui/rewards/offers.h"
#include "match_ui/rewards/reward_backdrop.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kTileInterval = 0.5f;
constexpr float kTileDropSeconds = 0.25f;
constexpr float kTileDropScale = 2;
constexpr float kFlipSeconds = 0.5f;
constexpr float kFlipSecondsPerTile = 0.1f;
constexpr int kTilesInOneRow = 5;
constexpr Vec2 kTilePitch{340, 440};  ///< A cell of the grid, with its spacing.
constexpr float kTwoRowScale = 0.72f;
/// What the ribbon above the tiles, the choices below them and a border at the sides leave out of the screen.
constexpr Vec2 kClearance{120, 510};
/// A few tiles on a tall screen grow, up to this, into the room that a full row would take.
constexpr float kMaxTileScale = 1.8f;
constexpr std::array kRarityEffects{"", "rare_vfx", "epic_vfx", "legendary_vfx"};
constexpr char kScreenName[] = "RewardScreen";

void SetCaption(Ref<Button> button, std::string_view key) {
    button->Self()->GetInChildren<Label>()->SetText(Translate(key));
}

}  // namespace

ENGINE_COMPONENT(UiRewardScreen);

void UiRewardScreen::Describe(Description& description) {
    ENGINE_FIELDS(description, rewardItemPrefab, backdrop, itemParent, buttonContinue, buttonDoubleRewards,
                  buttonTripleRewards, triplePrice, bgType, insufficientTokensSprite);
}

void UiRewardScreen::OnCreate() {
    buttonContinue->SetOnClick({this, &UiRewardScreen::onContinueClick});
    buttonDoubleRewards->SetOnClick({this, &UiRewardScreen::OnAddDoubleRewards});
    buttonTripleRewards->SetOnClick({this, &UiRewardScreen::OnAddTrippleRewards});
}

IPlayfabDataProvider& UiRewardScreen::Provider() const {
    return *controllerManager->getPlayfabDataProvider();
}

// The choices stay hidden until ShowTiles has credited the whole list, so the player can neither
// leave nor multiply halfway through. Tiles of an earlier showing are cleared by Close, not here,
// so a showing must be closed before the next one begins.
void UiRewardScreen::Display(IControllerManager* hub, RewardList rewards, Action aCallback, bool doubleRewards,
                             bool tripleRewards, int tokensNeeded,
                             Shared<RewardScreenCustomization> rewardScreenCustomization, bool shouldBeconverted,
                             bool forceReward) {
    controllerManager = hub;
    callback = std::move(aCallback);
    offers = {doubleRewards, tripleRewards, forceReward, tokensNeeded};
    Self()->SetActive(true);
    backdrop->Show(rewardScreenCustomization);
    buttonContinue->Self()->SetActive(false);
    WithdrawOffers();
    FitTiles(static_cast<int>(rewards.size()));
    UIHelper::PlaySound(AudioSoundKey::Reward_Screen);
    StartRoutine(ShowTiles(std::move(rewards), shouldBeconverted ? 0 : kTileInterval));
}

// ---- The tiles

/// Makes the grid just wide enough, so that the tiles end up centred in one row, or in two of smaller ones, and
/// scales it to fill the room between the ribbon and the choices: a lone tile on a 4:3 screen is shown large.
void UiRewardScreen::FitTiles(int count) {
    // Seven tiles make two rows of (7 + 1) / 2 = 4 columns, a grid of 1360 by 880. On a 1920 by
    // 1080 screen the room is 1800 by 570, so the fit is min(1.32, 0.65) = 0.65, which the lower
    // bound raises to 0.72. A lone tile on 1440 by 1080 gets min(3.88, 1.30), about 1.30. No tiles
    // at all still count as one column, which keeps the division below away from zero.
    const bool isOneRow = count <= kTilesInOneRow;
    const int columns = isOneRow ? count : (count + 1) / 2;
    const Vec2 grid = kTilePitch * Vec2(std::max(columns, 1), isOneRow ? 1 : 2);
    itemParent->Get<Widget>()->SetSize(grid);
    const Vec2 room = Self()->Get<Widget>()->Size() - kClearance;
    const float fit = std::min(room.x / grid.x, room.y / grid.y);
    itemParent->SetLocalScale(Vec3(std::clamp(fit, isOneRow ? 1 : kTwoRowScale, kMaxTileScale)));
}

Routine UiRewardScreen::ShowTiles(RewardList rewards, float interval) {
    Tweens::Fade(Self()->Get<CanvasGroup>(), 1, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    // This must be read before the first credit, since MakeOffers subtracts it from the later
    // balance to learn how many tokens the rewards brought.
    previousTokens = Provider().GetTokens();
    for (const Shared<Reward>& reward : rewards) {
        UIHelper::PlaySound(AudioSoundKey::Reward_Item);
        // The item has to be settled before both the credit and the tile, which read the same
        // collectableID.
        ChooseCollectable(*reward, Provider());
        CreditReward(Provider(), reward, "Reward");
        tiles.push_back({reward, AddTile(*reward)});
        co_await Seconds(interval);
    }
    // One save covers the whole batch, and it comes before the player is given a way to leave.
    Provider().SetPlayerData();
    SetCaption(buttonContinue, "continue");
    buttonContinue->Self()->SetActive(true);
    MakeOffers();
}

Ref<UiRewardItem> UiRewardScreen::AddTile(Reward& reward) {
    const auto tile = Instantiate<UiRewardItem>(rewardItemPrefab, itemParent);
    Fill(*tile, reward);
    // A tile starts at twice its size and shrinks into place within a quarter of a second. The
    // coins that replace sold stickers arrive the same way.
    tile->Self()->SetLocalScale(Vec3(kTileDropScale));
    Tweens::Scale(tile->Self(), 1, kTileDropSeconds).SetEase(Ease::InOutExpo);
    return tile;
}

// Coins, tokens and event currencies share the first background, while stickers take theirs by
// rarity. A loot box leaves the tile as the prefab has it.
void UiRewardScreen::Fill(UiRewardItem& tile, Reward& reward) {
    AddressableController& assets = *controllerManager->getAddressableController();
    const auto fillCurrency = [&](std::string_view icon, std::string_view name, std::string_view effect) {
        tile.Init(reward.GetRewardValue(), assets.getImageData(icon), assets.getImageData(bgType.at(0)),
                  Translate(name), assets.getPrefabsData(effect));
    };
    if (reward.rewardType == RewardType::Coins) return fillCurrency(Constants::IMG_COINPACK, "coins", "coins_vfx");
    if (reward.rewardType == RewardType::Tokens) return fillCurrency(Constants::IMG_TOKEN, "tokens", "token_vfx");
    if (reward.rewardType == RewardType::Collectables) return FillStickers(tile, reward);
    if (reward.rewardType != RewardType::DynamicCurrency) return;

    const auto known = Provider().getDynamicCurrecnyData();
    // For an event currency, collectableID holds the currency's id rather than an item's.
    const auto currency =
        known ? FindBy(known->dynamicCurrencyData, &DynamicCurrencyData::id, reward.collectableID) : nullptr;
    if (!currency) return XDebug::FatalError(Format("Currency not found! {0}", reward.collectableID));
    engine::LogError("Currency ID {} {}", reward.collectableID, reward.GetRewardValue());
    fillCurrency(currency->currencyImageKey, currency->currencyName, "token_vfx");
}

void UiRewardScreen::FillStickers(UiRewardItem& tile, Reward& reward) {
    const Shared<AvatarInventoryData> item = Provider().GetAvatarInventoryData(reward.collectableID);
    if (!item) return tile.Self()->SetActive(false);  // It brings nothing, and says so as it is credited.
    AddressableController& assets = *controllerManager->getAddressableController();
    // The background and effect follow the catalogue item's rarity, not the reward's own field.
    // The number indexes both bgType and kRarityEffects, so a new rarity needs an entry in each,
    // or at() throws.
    const auto rarity = static_cast<size_t>(item->subCategory);
    const Template effect =
        item->subCategory == Rarity::Normal ? Template() : assets.getPrefabsData(kRarityEffects.at(rarity));
    tile.Init(assets.getImageData(bgType.at(rarity)), assets.getImageData(item->IconAssetKey), reward.GetRewardValue(),
              Translate(item->localizationNameKey), effect);
}

// ---- Double and triple

void UiRewardScreen::MakeOffers() {
    // With 100 tokens before and 120 now, 20 are being shown. GetTokens needs this number to work
    // out the earlier balance again after a purchase.
    shownTokens = Provider().GetTokens() - previousTokens;
    SetCaption(buttonDoubleRewards, "double");
    SetCaption(buttonTripleRewards, "triple.rewards");
    triplePrice->SetText(ToText(offers.price));
    buttonDoubleRewards->Self()->SetActive(offers.doubled && !offers.forced);
    buttonTripleRewards->Self()->SetActive(offers.tripled && !offers.forced);
    // A forced offer shows no button and is taken at once, as if it had been pressed.
    if (offers.forced && offers.doubled) OnAddDoubleRewards();
    if (offers.forced && offers.tripled) OnAddTrippleRewards();
}

void UiRewardScreen::WithdrawOffers() {
    buttonDoubleRewards->Self()->SetActive(false);
    buttonTripleRewards->Self()->SetActive(false);
}

void UiRewardScreen::OnAddDoubleRewards() {
    // Hiding both buttons before the video starts keeps the rewards from being multiplied a second
    // time while it runs.
    WithdrawOffers();
    WatchRewardedVideo(Constants::AD_DOUBLE_REWARD, {this, &UiRewardScreen::OnAdCompleted});
    // The level serves analytics alone: outside a career level the video is still shown, and just
    // the log entry is left out.
    if (const Shared<Level> level = LoadedCareerLevel(*controllerManager)) {
        controllerManager->getAnalyticsDataController()->LogDoubleRewardButton(level, kScreenName);
    }
}

void UiRewardScreen::OnAdCompleted() {
    Multiply(2, "Double Reward Ad Completed");
    UIHelper::PlaySound(AudioSoundKey::Reward_Screen);
}

void UiRewardScreen::OnAddTrippleRewards() {
    // The price is held against the balance from before this showing. With 100 tokens earlier, 20
    // just won and a price of 110, the player is sent to the store although the balance is 120.
    // Returning here leaves the offers as they are, so a visible button can be pressed again after
    // a purchase.
    if (previousTokens < offers.price) {
        OfferTokenStore(Self(), "insufficient.game.tokens.for.triple", insufficientTokensSprite,
                        {this, &UiRewardScreen::GetTokens});
        const Ref<CanvasGroup> calendar = controllerManager->getViewResource()->DAILY_REWARDS_UI_PANEL;
        if (calendar) calendar->Self()->Get<UIBasePanel>()->DeactivateView(/*direct=*/true);
        return;
    }
    // The charge precedes Multiply so that the save at its end covers both the payment and the
    // extra rewards.
    Provider().AddTokens(-offers.price, "Gems into Triple Reward");
    WithdrawOffers();
    Multiply(3, "Triple Reward");
    controllerManager->getAnalyticsDataController()->LogTripleRewardButton(kScreenName);
}

void UiRewardScreen::GetTokens() {
    const auto onStoreClosed = [this] {
        // The tokens being shown are taken out again: if 50 are bought on top of 120 and 20 are
        // being shown, the earlier balance becomes 150.
        previousTokens = Provider().GetTokens() - shownTokens;
        SetOverlayShown(true);
    };
    // The overlay is hidden only once a store has opened, because its closing is what brings the
    // overlay back.
    if (OpenTokenStore(controllerManager, {this, onStoreClosed})) SetOverlayShown(false);
}

void UiRewardScreen::SetOverlayShown(bool shown) {
    const Ref<CanvasGroup> overlay = OverlayView::GetInstance()->SceneParent();
    // Transparency is used instead of deactivation, so the overlay object stays active with its
    // tiles, while touches pass through to the store.
    overlay->SetAlpha(shown ? 1 : 0);
    overlay->SetBlocksTouches(shown);
}

void UiRewardScreen::Multiply(int factor, const std::string& reason) {
    for (const auto& [reward, view] : tiles) {
        if (reward->rewardType == RewardType::Lootbox) continue;
        // The first share was credited when the tile appeared, so just the rest is added: 50 coins
        // tripled credit 100 more, and the tile then reads 150.
        CreditReward(Provider(), reward, reason, factor - 1);
        view->SetCount(factor * reward->GetRewardValue());
        Tweens::PunchScale(view->Self(), Vec3(0.15f), 2 * kTileDropSeconds);
    }
    Provider().SetPlayerData();
}

// ---- Leaving

void UiRewardScreen::onContinueClick() {
    // A click that converts stickers leaves the screen open to show the coins. The sale empties
    // the sticker counts, so the next click finds nothing to convert and closes it.
    if (!ConvertMaxedStickers()) Close();
}

bool UiRewardScreen::ConvertMaxedStickers() {
    std::map<int, Shared<Reward>> coinsByItem;
    bool converted = false;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        if (tiles[i].reward->rewardType != RewardType::Collectables) continue;
        const int itemId = tiles[i].reward->collectableID;
        // Two tiles may show the same item, but its first sale takes the whole count. Remembering
        // the result lets both tiles flip to the same coins, which are credited once. An empty
        // result is remembered too, so the item is not tried again.
        if (!coinsByItem.contains(itemId)) coinsByItem[itemId] = SellSurplusStickers(itemId);
        if (!coinsByItem[itemId]) continue;
        FlipTileToIcon(i, coinsByItem[itemId]);
        converted = true;
    }
    if (converted) Provider().SetPlayerData();
    return converted;
}

/// Returns the coins that it credited, or nothing for an item that can still use its stickers.
Shared<Reward> UiRewardScreen::SellSurplusStickers(int itemId) {
    const Shared<AvatarInventoryData> item = Provider().GetAvatarInventoryData(itemId);
    const Shared<PlayerAvatarInventoryDetails> owned = Provider().GetPlayerAvatarInventory(itemId);
    // Levels count from 0, so an item with 5 levels is at its last when currentLevel is 4. Below
    // that its stickers are still of use and are kept.
    if (!item || !owned || std::ssize(item->Levels) != owned->currentLevel + 1) return {};
    // The whole stock is sold, not just what this screen brought: 7 stickers at 10 coins give 70,
    // and the count drops to 0.
    const int worth = std::exchange(owned->collectedCount, 0) * item->costOfSticker;
    if (worth <= 0) return {};
    const auto coins = New<Reward>(RewardType::Coins, worth, worth, Rarity::Normal);
    LogInfo("sticker name {0} converted sticker level {1} item name Coins count {2} no.{0}", itemId,
            owned->currentLevel, worth);
    CreditReward(Provider(), coins, "Reward");
    return coins;
}

// `childNo` is a position in `tiles`. It also staggers the fades: the first tile takes 0.5 seconds
// and the fourth 0.8.
void UiRewardScreen::FlipTileToIcon(int childNo, Shared<Reward> coins) {
    const Ref<Object> old = tiles[childNo].view->Self();
    const auto replace = [this, old, childNo, coins] {
        tiles[childNo].view = AddTile(*coins);
        // AddTile puts the new tile under the same parent, so it has to be moved to the old one's
        // place, read while the old one still exists.
        tiles[childNo].view->Self()->SetSiblingIndex(old->SiblingIndex());
        old->SetActive(false);
        old->Destroy();
    };
    Tweens::Fade(old->GetOrAdd<CanvasGroup>(), 0, kFlipSeconds + kFlipSecondsPerTile * static_cast<float>(childNo))
        .SetEase(Ease::InBack)
        .OnComplete({old, replace});
}

void UiRewardScreen::Close() {
    tiles.clear();
    itemParent->DestroyChildren();
    // Starting the next showing from transparent is what makes the fade in ShowTiles visible.
    Self()->Get<CanvasGroup>()->SetAlpha(0);
    Self()->SetActive(false);
    // The callback comes last and is taken out of its field before it runs, so it may call Display
    // again, and the new callback stored there is not wiped.
    std::exchange(callback, {})();
}

}  // namespace strivix
