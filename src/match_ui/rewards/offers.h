#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
class UiGenericTwoButtonPopup;
struct Level;

/// Shows a rewarded video. `onWatched` runs if it was seen to its end; otherwise an alert says that there is none.
void WatchRewardedVideo(const std::string& placement, Action onWatched);
/// Says that the player has too few tokens, over everything on the canvas of `screen`. Both buttons close it.
Ref<UiGenericTwoButtonPopup> OfferTokenStore(Ref<Object> screen, std::string_view textKey, const Picture& picture,
                                             Action onGetTokens);
/// Opens the scene's store on its tokens. Returns whether the scene has a store.
bool OpenTokenStore(IControllerManager* hub, Action onClose);
/// The career level that was last asked for, or none.
Shared<Level> LoadedCareerLevel(IControllerManager& hub);

}  // namespace strivix
