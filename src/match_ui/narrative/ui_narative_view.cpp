#include "match_ui/narrative/ui_narative_view.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(UiNarativeView);

void UiNarativeView::DisplayNarrative(IControllerManager* controllerManager, const GamePlayNarative& gamePlayNarative,
                                      Action onCompleteCallback) {
    onCompleteCallback();  // PENDING
}

}  // namespace strivix
