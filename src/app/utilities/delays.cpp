/*
 * Runs callbacks after a wait, either as a tween that carries an id or as a routine on the main
 * application object.
 */
#include "app/utilities/delays.h"

#include "app/main_application.h"
#include "engine/tween/tween.h"

namespace strivix {
namespace {

// Both parameters are taken by value so that the routine keeps them through the wait; references
// would dangle once setDelayCR has returned.
Routine CallLater(float seconds, Action callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void GeneralUtilities::setDelay(float time, Action callback, std::string setId, Action onUpdateCallback) {
    Tweens::Delay(time, std::move(callback)).SetId(std::move(setId)).OnUpdate(std::move(onUpdateCallback));
}

void GeneralUtilities::CancelDelays() {
    // Must match the default of `setId` in the header.
    Tweens::Kill("default");
}

void GeneralUtilities::setDelayCR(float time, Action callback) {
    MainApplication::GetInstance()->StartRoutine(CallLater(time, std::move(callback)));
}

}  // namespace strivix
