#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
struct Coin;
struct Token;

/// What the cards of coin and token packs both show.
class PackCard : public Component {
public:
    void Describe(Description& description) override;

protected:
    template <class Pack>
    void ShowPack(IControllerManager* controllerManager, const Pack& pack);

private:
    Ref<Label> headerText, valueText, offText;
    Ref<Object> bestValue;
    Ref<Image> iconImage;
};

/// Sells a pack of coins for tokens.
class GameCoinItem final : public PackCard {
public:
    void Init(IControllerManager* controllerManager, Shared<Coin> coinData);

    void Describe(Description& description) override;

private:
    void OnBuyClick() { OnPurchaseWithGems(); }
    void OnPurchaseWithGems();
    void ShowPurchaseSuccessfull() const;

    Ref<Label> costText, discountText;
    Ref<Button> buyButton;
    Ref<Image> gemsImage;

    IControllerManager* controllerManager = nullptr;
    Shared<Coin> coinData;
    float discountedCost = 0;  ///< Tokens; rounded up when charged.
};

/// Shows a pack of tokens, which cannot be bought.
class GameTokenItem final : public PackCard {
public:
    void Init(IControllerManager* controllerManager, Shared<Token> tokenData);
};

}  // namespace strivix
