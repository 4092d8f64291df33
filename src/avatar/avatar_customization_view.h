#pragma once

#include "app/records/enums.h"
#include "app/ui/ui_base_panel.h"

namespace strivix {

class AvatarInventoryView;
class AvatarNarrative;
class AvatarOptionButton;
class AvatarPartInfo;
class IPlayfabDataProvider;
class PerformanceImpactUI;
struct AvatarInventoryData;
struct StrivixPlayerData;
struct TeamConfig;

/// The screen on which the avatar is dressed. Each opening builds its lists afresh from the catalogue and the save.
class AvatarCustomizationView : public UIBasePanel {
public:
    enum class NextScreen { NONE, DASHBOARD, TEAMSELECTION };

    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager);
    void OnActivated() override;
    void DeactivateView(bool direct = false) override;
    void OnDeactivated() override;

    void ShowAvatarItem(Ref<AvatarOptionButton> button);
    Ref<PerformanceImpactUI> GetPerformanceImpactUI() const { return performanceImpactUI; }
    /// Whether an item of the slot can be unlocked now.
    bool CheckBadge(ViewSlot slot) const;
    void LogSkinsInfoForAnalytics();

    void Describe(Description& description) override;

private:
    IPlayfabDataProvider& Provider() const;
    StrivixPlayerData& Save() const;
    /// Both are empty for a player without a known club.
    Shared<TeamConfig> getFavoriteTeamsConfig() const;
    Shared<AvatarInventoryData> FavoriteShirt() const;

    Routine Init();
    void GiveFavoriteShirt();
    std::vector<Shared<AvatarInventoryData>> ListedItems() const;
    void AddItemButton(const Shared<AvatarInventoryData>& item);
    void AddColorButtons();
    void ShowFavoriteTeam();
    void ShowBadges();
    /// Refreshes the badge of the unlocked item's slot.
    void UnlockItem(int id);
    void ReportRemovedItems();
    void Reveal();
    void DeInit();

    void OnBackPressed();
    void OnTeamSelectionPressed() { Leave(NextScreen::TEAMSELECTION); }
    void Leave(NextScreen next);
    void OnAvatarFTUECompleted();
    void OnAvatarFTUESkipped(int phase);

    Template itemPrefab;
    Ref<Object> itemParent;
    Template itemColorPrefab;
    std::vector<Ref<Object>> itemColorParent;  ///< One for each group of the colour list.
    Ref<Button> backButton;
    Ref<Button> teamSelection;
    Ref<ScrollView> scrollrect;
    Ref<Image> FavTeamIcon;
    Ref<Label> favTeamName;
    Ref<PerformanceImpactUI> performanceImpactUI;
    Ref<AvatarNarrative> _avatarNarrative;
    Ref<AvatarPartInfo> _avatarPartInfo;
    Ref<AvatarInventoryView> avatarInventoryView;
    Ref<Object> preview;  ///< The character's stage, which is active only while the screen is.

    NextScreen nextScreen = NextScreen::NONE;
    Routine initCoroutine;
    std::vector<Ref<AvatarOptionButton>> avatarOptionButtons;
};

}  // namespace strivix
