#pragma once

#include "app/common.h"

namespace strivix {

struct StrivixPlayer;
struct StrivixPlayerData;

/// How far the player has come through the tutorial and the menus' first-time guidance. All of it is kept in the
/// device's plain preferences.
class TutorialManager final : public Tracked {
public:
    ENGINE_NESTED_ENUM(TutorialIds, NAME_AND_TEAM, AVATAR_EQUIP, FIRST_MATCH, SHOP_FREE_LOOTBOX, FIRST_PVP_MATCH)

    static constexpr char TUTORIAL_COMPLETED_PP[] = "IsTutorialCompleted";

    /// The first to be initialised. Without one, no tutorial is pending.
    static inline Ref<TutorialManager> instance;

    void Initialize();

    bool IsTutorialPending() const;
    bool IsTutorialCompleted(TutorialIds tutorialId) const;
    void MarkTutorialAsCompleted(TutorialIds tutorialId);
    /// Sets the flags of what a save shows to be done, for a player who comes from another device.
    void MarkOldUsersTutorialsAsCompleted(const StrivixPlayer& playerData, const StrivixPlayerData& playerGameData);
};

}  // namespace strivix
