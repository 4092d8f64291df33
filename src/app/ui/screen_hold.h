#pragma once

#include "app/common.h"

namespace strivix {

class UIBasePanel;

/// Whether the screen is the player's. A scene that loads holds it, and so do the alerts' cover, the overlay while it
/// shows anything (the coach's words, rewards, the controls help) and every screen's transition under way: each hides
/// the screens beneath or keeps touches from them, and lifts by itself.
///
/// What must reach the player, such as the pause on leaving the game, is asked for through `WhenFree`, so that it never
/// opens where nobody can see or reach it, nor stops the time that a cover's lifting waits for.
class ScreenHold {
public:
    static bool IsHeld();
    /// Runs the action now if nothing holds the screen, or else after the first frame at whose end nothing does. An
    /// owner has one action waiting at a time: a second replaces the first.
    static void WhenFree(Action action);
    /// Whether anything waits for the screen.
    static bool AnyWaiting();

    /// A screen tells of each stage of its transitions as it starts.
    static void NoteTransition(UIBasePanel& panel);

private:
    /// Takes back what the owner has waiting.
    static void Forget(Owner owner);
};

}  // namespace strivix
