#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
struct DynamicCurrencyData;

// What the store says when the player cannot pay, over everything on the canvas of `card`. Each offers the way to
// where that currency is had.

void ShowInsufficientCoinPopup(IControllerManager* hub, Ref<Object> card);
void ShowInsufficientTokenPopup(IControllerManager* hub, Ref<Object> card);
/// Without an event that gives the currency, it only says so.
void ShowInsufficientDynamicCurrencyPopup(IControllerManager* hub, Ref<Object> card,
                                          const DynamicCurrencyData& currency);

}  // namespace strivix
