#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
struct DynamicCurrencyData;

/// The balance of one event currency.
class CurrencyItem : public Component {
public:
    void Init(IControllerManager* controllerManager, int coinId, const Picture& coinSprite);
    void UpdateCurrency();

    void Describe(Description& description) override;

private:
    IControllerManager* _controllerManager = nullptr;
    Ref<Label> _amountText;
    Ref<Image> _icon;
    int _coinId = 0;
};

/// A bar of the player's balances (template "widgets/currency_bar"), which follows every change.
class CurrencyCounter : public Component {
public:
    /// With the coins and the tokens. The save raises it too.
    static Event<int, int>& onCurrencyUpdate;

    /// Raises the event with the saved balances.
    static void RefreshAll();

    /// Adds an entry for each event currency, the first time only. They are filled at the next update.
    void InitExtraCurrencies(IControllerManager* controllerManager,
                             const std::vector<Shared<DynamicCurrencyData>>& coins);
    void UpdateCurrency(int totalCoins, int totalGameTokens);

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Label> coinsValue;
    Ref<Label> tokensValue;
    Ref<Widget> _currencyContainer;
    Template _currencyPrefab;
    std::vector<Ref<CurrencyItem>> _extraCurrencies;
    bool _isInitialized = false;
};

}  // namespace strivix
