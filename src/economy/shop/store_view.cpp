/*
 * Fills the store's four tabs with cards from a catalogue that arrives by callback, and leads the
 * player on when the store closes. InitializeView makes the panel transparent and asks for the
 * catalogue; the callback empties the tabs, binds the buttons, builds the cards and only then
 * activates the view. Select changes the tab and logs the move, whether it comes from a button,
 * the opening or the guidance. Closing empties the tabs again before the panel hides, and
 * OnDeactivated then reads nextScreen to find the destination.
 */
#include "economy/shop/store_view.h"

#include <algorithm>

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/records/special_events.h"
#include "app/ui/alert_view.h"
#include "app/ui/currency_counter.h"
#include "app/ui/view_resource.h"
#include "app/utilities/list_helpers.h"
#include "avatar/avatar_customization_view.h"
#include "economy/shop/lootbox_item.h"
#include "economy/shop/pack_cards.h"
#include "economy/shop/shop_data.h"
#include "economy/shop/shop_narrative.h"
#include "economy/shop/store_tab.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "menus/common/navigation.h"
#include "menus/i_dashboard_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

using Step = ShopNarrative::ShopFTUE;

constexpr float kFadeSeconds = 0.2f;

std::vector<Shared<LootBox>> InDisplayOrder(std::vector<Shared<LootBox>> boxes) {
    // Stable, so boxes with an equal DisplayOrder stay in the order of the catalogue.
    std::ranges::stable_sort(boxes, {}, [](const Shared<LootBox>& box) { return box->DisplayOrder; });
    return boxes;
}

/// Returns whether there is one.
bool MoveSilverToFront(std::vector<Shared<LootBox>>& boxes) {
    const auto silver =
        std::ranges::find(boxes, LootBoxType::SILVER, [](const Shared<LootBox>& box) { return box->LootBoxType; });
    if (silver == boxes.end()) return false;
    // The other boxes keep their order: with silver third, A, B, silver, D becomes silver, A, B,
    // D. If there are several silver boxes, only the first moves.
    std::rotate(boxes.begin(), silver, silver + 1);
    return true;
}

}  // namespace

ENGINE_COMPONENT(StoreView);

void StoreView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, backButton, _currencyCounter, lootboxesButton, gameCoinsButton, gameTokensButton,
                  lootboxesSEButton, lootboxItemTemplate, coinItemTemplate, gameTokenItemTemplate);
}

// ---- Opening

void StoreView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                               StoreWindow activationWindow, Action onCloseStore, const std::string& autoClickId,
                               bool executeShopFTUE) {
    initializeView(parentPanel, controllerManager, AnimationType::FADE, Ease::OutSine, Ease::InSine, kFadeSeconds);
    _executeShopFTUE = executeShopFTUE;
    _onCloseStore = std::move(onCloseStore);
    AlertView::ShowActivityIndicator();
    // The panel is active but transparent while the catalogue is on its way.
    parentPanel->SetAlpha(0);
    Self()->SetActive(true);

    // autoClickId is captured by value, since the caller's string may be gone by the time the
    // answer comes.
    const auto show = [this, activationWindow, autoClickId](Shared<ShopData> catalogue) {
        // Clear must come before both BindButtons and Build: it takes the handlers off the buttons
        // and destroys the cards, so later it would undo their work.
        Clear();
        BindButtons();
        // A null catalogue brings up the alert instead of cards. The view is activated in either
        // case, so the back button can be reached behind it.
        catalogue ? Build(*catalogue, activationWindow) : ShowFailure();
        ActivateView();
        AlertView::HideActivityIndicator();
        // Last, because it looks among the cards that Build has made. After a failure that list is
        // empty and nothing is bought.
        if (!autoClickId.empty()) AutoClick(autoClickId);
    };
    controllerManager->getPlayfabDataProvider()->GetFilteredShopData({this, show});
}

std::array<Ref<StoreTab>, 4> StoreView::Tabs() const {
    return {lootboxesButton, gameCoinsButton, gameTokensButton, lootboxesSEButton};
}

void StoreView::BindButtons() {
    backButton->SetOnClick({this, [this] { OnClickBackButton(NextScreen::DASHBOARD); }});
    lootboxesButton->SetOnClick({this, &StoreView::OnClickLootboxesButton});
    gameCoinsButton->SetOnClick({this, &StoreView::OnClickgameCoins});
    gameTokensButton->SetOnClick({this, &StoreView::OnClickTokens});
    lootboxesSEButton->SetOnClick({this, &StoreView::OnClickLootboxesSEButton});
}

void StoreView::Build(const ShopData& catalogue, StoreWindow window) {
    InitializeCurrencies(catalogue.SE_LootBoxes);
    BuildChests(InDisplayOrder(catalogue.LootBoxes));
    for (const Shared<Coin>& pack : catalogue.Coins) {
        Instantiate<GameCoinItem>(coinItemTemplate, gameCoinsButton->Container())->Init(controllerManager, pack);
    }
    for (const Shared<Token>& pack : catalogue.Tokens) {
        Instantiate<GameTokenItem>(gameTokenItemTemplate, gameTokensButton->Container())->Init(controllerManager, pack);
    }
    BuildEventChests(InDisplayOrder(catalogue.SE_LootBoxes));
    Select(window);
}

void StoreView::BuildChests(Boxes boxes) {
    // The test of _executeShopFTUE comes first, so without guidance the silver box stays at its
    // place in the display order. `boxes` is a copy, and the catalogue isn't reordered.
    canShowShopFTUE = _executeShopFTUE && MoveSilverToFront(boxes);
    for (const Shared<LootBox>& box : boxes) {
        const auto card = Instantiate<LootboxItem>(lootboxItemTemplate, lootboxesButton->Container());
        // lootBoxItems is empty only for the first card, which is the silver one whenever
        // canShowShopFTUE holds. This relies on Clear having emptied the list.
        card->Init(controllerManager, *box, /*executeShopFTUE=*/canShowShopFTUE && lootBoxItems.empty());
        lootBoxItems.push_back(card);
    }
}

void StoreView::BuildEventChests(const Boxes& boxes) {
    for (const Shared<LootBox>& box : boxes) {
        // These cards stay out of lootBoxItems, so AutoClick finds no event chest.
        const auto card = Instantiate<LootboxItem>(lootboxItemTemplate, lootboxesSEButton->Container());
        card->Init(controllerManager, *box, /*executeShopFTUE=*/false);
    }
    if (boxes.empty()) lootboxesSEButton->Self()->SetActive(false);
}

void StoreView::InitializeCurrencies(const Boxes& eventBoxes) {
    const auto table = controllerManager->getPlayfabDataProvider()->getDynamicCurrecnyData();
    std::vector<Shared<DynamicCurrencyData>> currencies;
    for (const Shared<LootBox>& box : eventBoxes) {
        const auto currency = FindBy(table->dynamicCurrencyData, &DynamicCurrencyData::id, box->dynamicCurrencyId);
        // A box whose currency isn't in the table adds nothing, and boxes that share a currency
        // add it once: three boxes with the currencies A, A and an unknown one give a single extra
        // counter.
        if (currency && !Contains(currencies, currency)) currencies.push_back(currency);
    }
    _currencyCounter->InitExtraCurrencies(controllerManager, currencies);
    CurrencyCounter::RefreshAll();
}

void StoreView::ShowFailure() {
    AlertView::ShowPopupWithOneOption(Translate("error"), Translate("internet.not.connected"),
                                      {this, [this] { OnClickBackButton(NextScreen::DASHBOARD); }});
}

void StoreView::AutoClick(const std::string& boxId) {
    const auto card = std::ranges::find(
        lootBoxItems, boxId, [](const Ref<LootboxItem>& each) { return each->LootBoxData()->lootBoxUniqueID; });
    // An id that matches no card, or a locked chest, is passed over silently.
    if (card != lootBoxItems.end() && !(*card)->IsLocked()) (*card)->OnPurchaseClick();
}

void StoreView::OnActivated() {
    UIBasePanel::OnActivated();
    // With CUSTOM the guidance doesn't start, even if the opener asked for it.
    if (_executeShopFTUE && nextScreen != NextScreen::CUSTOM) StartGuidance();
}

void StoreView::StartGuidance() {
    // Without a silver chest to point at, the end is announced at once and no start.
    if (!canShowShopFTUE) return ShopNarrative::OnShowFTUEStep.Raise(Step::End);
    OnClickLootboxesButton();
    ShopNarrative::OnShowFTUEStep.Raise(Step::Start);
    // Locked after the tab was selected, which scrolled the row to its start, so the silver card
    // at the front stays in view. Clear unlocks the row.
    lootboxesButton->Row()->SetHorizontal(false);
}

// ---- Tabs

void StoreView::Select(StoreWindow window) {
    ResetImage();
    // Read before currentStoreWindow changes, since the label is derived from it. Going from COINS
    // to TOKENS logs the coins label as the previous one and the gems label as the current one.
    prevWindowName = GetAnalyticsLabelButtonClicked();
    currentStoreWindow = window;
    currentWindowName = GetAnalyticsLabelButtonClicked();
    // The chests again count as coming in from the main menu.
    if (window == StoreWindow::LOOTBOX && prevWindowName == currentWindowName)
        prevWindowName = Constants::DASHBOARD_ANALYTICS_LABEL;
    controllerManager->getAnalyticsDataController()->LogButtonClicked(prevWindowName, currentWindowName);
    // The window's value is the index into Tabs(), so the two orders must agree. A value beyond
    // the four tabs leaves all of them unselected.
    if (const auto index = static_cast<size_t>(window); index < Tabs().size()) Tabs()[index]->SetSelected(true);
}

void StoreView::ResetImage() {
    for (const Ref<StoreTab>& tab : Tabs()) tab->SetSelected(false);
}

std::string StoreView::GetAnalyticsLabelButtonClicked() const {
    switch (currentStoreWindow) {
        case StoreWindow::LOOTBOX: return Constants::STORE_PANEL_LOOTBOX_ANALYTICS_LABEL;
        case StoreWindow::COINS: return Constants::STORE_PANEL_COINS_ANALYTICS_LABEL;
        case StoreWindow::TOKENS: return Constants::STORE_PANEL_GEMS_ANALYTICS_LABEL;
        case StoreWindow::SE_LOOTBOX: return Constants::STORE_PANEL_SE_LOOTBOX_ANALYTICS_LABEL;
    }
    return {};
}

// ---- Closing

void StoreView::Clear() {
    backButton->SetOnClick({});
    for (const Ref<StoreTab>& tab : Tabs()) {
        tab->SetOnClick({});
        tab->Container()->DestroyChildren();
        // Undoes the lock that StartGuidance puts on the chests' row.
        tab->Row()->SetHorizontal(true);
    }
    // The cards were destroyed with the containers' children above, so their references go too.
    lootBoxItems.clear();
}

// `screen` decides only whether the panel hides at once. The destination is held in nextScreen.
void StoreView::OnClickBackButton(NextScreen screen) {
    controllerManager->GetPopupPanelController()->AnalyticProcess_UnmarkAsInteracted();
    Clear();
    if (_executeShopFTUE) {
        ShopNarrative::OnShowFTUEStep.Raise(Step::End);
        DeactivateView();
        // With guidance the store leads to the avatar view whatever `screen` says, and
        // _onCloseStore isn't called.
        return OpenScreen<AvatarCustomizationView>(controllerManager->getViewResource()->AVATAR_CUST_VIEW,
                                                   controllerManager);
    }
    DeactivateView(/*direct=*/screen != NextScreen::DASHBOARD);
    _onCloseStore();
}

void StoreView::OnClickDCChest() {
    Clear();
    nextScreen = NextScreen::DASHBOARD;
}

void StoreView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    // OnClickBackButton opens the next view itself in this case.
    if (_executeShopFTUE) return;
    const Ref<IDashboardController> menu = controllerManager->getDashboardController();
    // The exchange resets nextScreen before any screen opens, so a destination serves for one
    // closing and the next opening starts from DASHBOARD.
    switch (std::exchange(nextScreen, NextScreen::DASHBOARD)) {
        case NextScreen::DASHBOARD: return ReturnToDashboard(controllerManager);
        case NextScreen::EVENTSCREEN: return menu->OpenEventPanel("", /*difficulty=*/0);
        case NextScreen::FERROVAMARKET:
            return menu->ActivateFerrovaMarketView(FerrovaMarketNextScreen::NONE, ClubManagerNextScreen::DASHBOARD);
        case NextScreen::CUSTOM: return;
    }
}

}  // namespace strivix
