#pragma once

#include <array>

#include "app/ui/ui_base_panel.h"
#include "economy/routes.h"

namespace strivix {

class CurrencyCounter;
class LootboxItem;
class StoreTab;
struct LootBox;
struct ShopData;

/// The store: chests, coin packs, token packs and event chests. Its cards are made anew at each opening.
class StoreView : public UIBasePanel {
public:
    /// With CUSTOM, the opener's close callback leads on.
    ENGINE_NESTED_ENUM(NextScreen, DASHBOARD, EVENTSCREEN, FERROVAMARKET, CUSTOM)

    NextScreen nextScreen = NextScreen::DASHBOARD;  ///< Where it leads when it closes. Set it after opening.

    /// It shows once the catalogue has arrived, and then buys the chest whose id is `autoClickId`.
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                        StoreWindow activationWindow, Action onCloseStore = {}, const std::string& autoClickId = {},
                        bool executeShopFTUE = false);
    void OnActivated() override;
    void OnDeactivated() override;

    /// For any `screen` but the main menu it hides at once, and leads nowhere.
    void OnClickBackButton(NextScreen screen);
    void OnClickLootboxesButton() { Select(StoreWindow::LOOTBOX); }
    void OnClickgameCoins() { Select(StoreWindow::COINS); }
    void OnClickTokens() { Select(StoreWindow::TOKENS); }
    void OnClickLootboxesSEButton() { Select(StoreWindow::SE_LOOTBOX); }
    /// Empties it, for a caller that is about to hide it and open the events.
    void OnClickDCChest();

    std::string GetAnalyticsLabelButtonClicked() const;

    void Describe(Description& description) override;

private:
    using Boxes = std::vector<Shared<LootBox>>;

    /// In the order of StoreWindow.
    std::array<Ref<StoreTab>, 4> Tabs() const;
    void BindButtons();
    void Clear();
    void Build(const ShopData& catalogue, StoreWindow window);
    void BuildChests(Boxes boxes);
    void BuildEventChests(const Boxes& boxes);
    void InitializeCurrencies(const Boxes& eventBoxes);
    void ShowFailure();
    void AutoClick(const std::string& boxId);
    void Select(StoreWindow window);
    /// Shows every tab unselected.
    void ResetImage();
    void StartGuidance();

    Ref<Button> backButton;
    Ref<CurrencyCounter> _currencyCounter;
    Ref<StoreTab> lootboxesButton, gameCoinsButton, gameTokensButton, lootboxesSEButton;
    Template lootboxItemTemplate, coinItemTemplate, gameTokenItemTemplate;

    Action _onCloseStore;
    std::vector<Ref<LootboxItem>> lootBoxItems;  ///< Of the chests' tab.
    StoreWindow currentStoreWindow = StoreWindow::LOOTBOX;
    std::string prevWindowName, currentWindowName;  ///< Tabs' analytics labels.
    bool _executeShopFTUE = false;
    bool canShowShopFTUE = false;  ///< The guidance has a silver chest to point at.
};

}  // namespace strivix
