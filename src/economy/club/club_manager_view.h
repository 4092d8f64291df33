#pragma once

#include "app/ui/ui_base_panel.h"
#include "economy/club/star_helpers.h"
#include "economy/routes.h"

namespace strivix {

class HighlightEffect;
class PlayerDetails;
class SellStarPopup;
class StarItem;
class StarSlot;

/// The locker room: two team slots and a bench. It edits the cached save in place, and stores it after each change.
class ClubManagerView final : public UIBasePanel {
public:
    using NextScreen = ClubManagerNextScreen;

    /// `nextScreen` is where its back button leads.
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, NextScreen nextScreen);
    void OnActivated() override;
    void OnDeactivated() override;

    // kNothingChosen, kNoStar or a star's id.
    int SelectedStarSlotID() const { return selectedStarSlotID; }
    int SelectedStarItemID() const { return selectedStarItemID; }

    void Describe(Description& description) override;

private:
    static constexpr int kNothingChosen = 0;

    // ---- Opening and leaving: club_manager_view.cpp
    void OnEnable() override;
    void OnDisable() override;
    Routine Init();
    bool CanOpen() const;
    void BindButtons();
    void ShowScreen();
    void OnSkinApplied(ViewSlot slot);
    void OnBackPressed();
    void BuyStarsBtnClicked();
    void OnCustomizeClicked() { Leave(NextScreen::AVT_CUST); }
    void Leave(NextScreen route);
    void GiveUp();
    void OpenNextScreen();

    // ---- What is selected: club_manager_view_selection.cpp
    void OnAvatarImgClicked();
    void OnUniqueID(int uniqueID) { selectedSlotUniqueID = uniqueID; }
    void OnStarSlotSelected(int starId);
    void OnStarItemSelected(int starId);
    void OnInfoPlayerSelected(int starId);
    void OnCloseInfoPnl();
    void MarkAvatar(bool selected);
    void DeselectSlots();
    void DeselectBench();
    void OfferExchange();
    Ref<StarItem> FindCard(int starId) const;

    // ---- Changes to the team: club_manager_view_team.cpp
    void CheckIfThereAreRemovedPlayers();
    void SetUpSlots();
    void BuildBench();
    void DestroyCards();
    void OnExchangeSelected(int starId);
    /// Whether a star was lined up.
    bool OnExchangeItem();
    int LineUp(const StarPlayerData& star, int slotIndex);
    /// A lined-up star that no slot shows, or kNoStar.
    int UnseenStar() const;
    void TakeOffBench(int starId, Shared<StarPlayerData> replacement);
    void RemoveFromBench(int starId);
    void OnSellStar(int starID);
    void OnStarItemDeleted(int ID);
    void SaveTeam();

    StrivixPlayerData& Save() const { return SaveOf(*controllerManager); }

    Ref<PlayerDetails> selectedPlayerDetails;  ///< Of the selected slot, or of the avatar.
    Ref<PlayerDetails> starPlayerDetails;      ///< In the info panel.
    Ref<Button> backButton, buyStarsBtn, avatarImgBtn, avatarCustomizeBtn, addPlayerBtn;
    Template starItemTemplate;
    Ref<Object> starItemPanel;
    Ref<Object> emptyBench;  ///< Says what the bench is for while no star sits on it.
    std::vector<Ref<StarSlot>> starSlots;
    Ref<Object> starInfoPanel;
    Ref<Image> starFullImage;
    Ref<Image> avatarImg;
    std::string emptyStarSlotImageKey, emptyStarSlotGlowImageKey;
    Ref<Object> avatarStage;  ///< The avatar and the camera that films it.
    Ref<HighlightEffect> highlightEffect;
    Ref<SellStarPopup> sellStarPopup;

    Shared<Stars> starPlayersData;
    std::vector<Ref<StarItem>> starItems;
    Routine initRoutine;
    int selectedStarSlotID = kNothingChosen;
    int selectedStarItemID = kNothingChosen;
    int selectedSlotUniqueID = kNothingChosen;
    NextScreen nextScreen = NextScreen::NONE;
    NextScreen backScreen = NextScreen::DASHBOARD;
};

}  // namespace strivix
