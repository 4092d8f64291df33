#pragma once

#include "app/common.h"
#include "engine/core/time_span.h"

namespace strivix {

class IControllerManager;
struct LootBox;
struct LootBoxPlayerDeatils;

/// When the main menu's buttons ask for attention.
class NotificationBadge {
public:
    /// Also refreshes the missions' completions, and hands the completed ones to the top popups.
    static bool MissionBadge(IControllerManager* controllerManager);
    static bool DailyRewardsCalenderBadge(IControllerManager* controllerManager);
    /// Whether the free loot box can be opened. If not, the event below tells when it can.
    static bool ShopBadge(IControllerManager* controllerManager);
    /// Whether a video is ready to pay for a re-roll.
    static bool FerrovaMarketBadge(IControllerManager* controllerManager);
    /// Whether the stickers collected would unlock an item.
    static bool AvatarBadge(IControllerManager* controllerManager);
    static bool WatchAndGainBadge(IControllerManager* controllerManager);

    /// Negative once the box has regenerated, or if it was never opened.
    static TimeSpan TimeUntilRegenerated(const LootBox& box, const LootBoxPlayerDeatils& openings);

    /// Raised with true when the free loot box has regenerated.
    static inline Event<bool> OnCoroutineCompletion;

private:
    static bool isCoroutineRunning();
};

}  // namespace strivix
