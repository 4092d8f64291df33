/*
 * Shows the player's coins, tokens and event currencies, and keeps them current through one shared
 * event. Each bar subscribes when created and reads the balances again when enabled, if a player
 * is logged in. Coins and tokens arrive as arguments, while each CurrencyItem looks up its own
 * count in the player data.
 */
#include "app/ui/currency_counter.h"

#include "app/main_application.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player_data.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// Empty until a player has logged in.
Ref<IPlayfabDataProvider> FindBalances() {
    const IControllerManager* hub = MainApplication::Hub();
    return hub && hub->getCurrentPlayer() ? hub->getPlayfabDataProvider() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(CurrencyItem);

void CurrencyItem::Describe(Description& description) {
    ENGINE_FIELDS(description, _amountText, _icon);
}

void CurrencyItem::Init(IControllerManager* controllerManager, int coinId, const Picture& coinSprite) {
    // The pointer is kept without ownership and used at each update, so the manager must outlive
    // the item.
    _controllerManager = controllerManager;
    _coinId = coinId;
    _icon->SetPicture(coinSprite);
}

void CurrencyItem::UpdateCurrency() {
    const Shared<DynamicCurrencyDetails> balance =
        _controllerManager->getCurrentPlayerData()->GetDynamicCurrencyDetails(_coinId);
    // A currency for which the player has no record shows as 0.
    _amountText->SetText(std::to_string(balance ? balance->collectedCount : 0));
}

ENGINE_COMPONENT(CurrencyCounter);

// This is a second name for the save's event, not a copy: raising either reaches the same
// listeners.
Event<int, int>& CurrencyCounter::onCurrencyUpdate = StrivixPlayerData::onCurrencyUpdate;

void CurrencyCounter::Describe(Description& description) {
    ENGINE_FIELDS(description, coinsValue, tokensValue, _currencyContainer, _currencyPrefab);
}

void CurrencyCounter::OnCreate() {
    onCurrencyUpdate.Add(this, &CurrencyCounter::UpdateCurrency);
}

void CurrencyCounter::OnEnable() {
    // Updates this bar alone, whereas RefreshAll raises the event for every listener.
    if (const auto balances = FindBalances()) UpdateCurrency(balances->GetCoins(), balances->GetTokens());
}

void CurrencyCounter::RefreshAll() {
    if (const auto balances = FindBalances()) onCurrencyUpdate.Raise(balances->GetCoins(), balances->GetTokens());
}

void CurrencyCounter::UpdateCurrency(int totalCoins, int totalGameTokens) {
    if (coinsValue) coinsValue->SetText(std::to_string(totalCoins));
    if (tokensValue) tokensValue->SetText(std::to_string(totalGameTokens));
    for (const Ref<CurrencyItem>& item : _extraCurrencies) item->UpdateCurrency();
}

void CurrencyCounter::InitExtraCurrencies(IControllerManager* controllerManager,
                                          const std::vector<Shared<DynamicCurrencyData>>& coins) {
    // The exchange returns the old flag while setting it, so the first call passes and later ones
    // return, even with a different list of coins.
    if (std::exchange(_isInitialized, true)) return;
    for (const Shared<DynamicCurrencyData>& coin : coins) {
        const Ref<CurrencyItem> item = Instantiate<CurrencyItem>(_currencyPrefab, _currencyContainer->Self());
        // Init must come before the item joins the list, since UpdateCurrency uses the manager
        // pointer, which is null until then.
        item->Init(controllerManager, coin->id,
                   controllerManager->getAddressableController()->getImageData(coin->currencyImageKey, true));
        _extraCurrencies.push_back(item);
    }
}

}  // namespace strivix
