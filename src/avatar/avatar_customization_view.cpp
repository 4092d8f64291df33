/*
 * Runs one opening of the avatar dressing screen, from loading to closing. InitializeView wires
 * the events and starts Init, which builds the item cards over several frames, then the colour
 * buttons, and ends in Reveal. Closing goes through Leave, which records the destination and
 * starts the deactivation; OnDeactivated then empties the screen and opens that destination. The
 * save and the catalogue are read through the provider at each use, so the helpers share no cached
 * copy. While avatarftue is unset and the favourite club has a shirt, the list opens at a fixed
 * position and cannot be scrolled.
 */
#include "avatar/avatar_customization_view.h"

#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/currency_counter.h"
#include "app/ui/ui_helper.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "avatar/configure_character.h"
#include "avatar/i_avatar_customization_controller.h"
#include "avatar/screen/avatar_inventory_view.h"
#include "avatar/screen/avatar_narrative.h"
#include "avatar/screen/avatar_option_button.h"
#include "avatar/screen/avatar_part_info.h"
#include "avatar/screen/performance_impact_ui.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menus/common/navigation.h"
#include "menus/teams/teams_config.h"
#include "menus/teams/teams_view.h"
#include "services/analytics/i_analytics_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr size_t kButtonsPerFrame = 15;
constexpr float kListTop = 1;
constexpr float kGuidedListPosition = 0.88f;

}  // namespace

ENGINE_COMPONENT(AvatarCustomizationView);

void AvatarCustomizationView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, itemPrefab, itemParent, itemColorPrefab, itemColorParent, backButton, teamSelection,
                  scrollrect, FavTeamIcon, favTeamName, performanceImpactUI, _avatarNarrative, _avatarPartInfo,
                  avatarInventoryView, preview);
    ENGINE_METHOD(description, LogSkinsInfoForAnalytics);
}

IPlayfabDataProvider& AvatarCustomizationView::Provider() const {
    return *controllerManager->getPlayfabDataProvider();
}

StrivixPlayerData& AvatarCustomizationView::Save() const {
    return *controllerManager->getCurrentPlayerData();
}

Shared<TeamConfig> AvatarCustomizationView::getFavoriteTeamsConfig() const {
    return controllerManager->getAddressableController()->getTeamsConfig()->Find(Save().favoriteTeam);
}

Shared<AvatarInventoryData> AvatarCustomizationView::FavoriteShirt() const {
    const Shared<TeamConfig> club = getFavoriteTeamsConfig();
    return club ? Provider().GetAvatarInventoryData(club->avatarId) : nullptr;
}

// ---- Opening

void AvatarCustomizationView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* hub) {
    // A build left over from an earlier opening is stopped before DeInit clears the lists,
    // otherwise it would go on adding cards to the new ones.
    initCoroutine.Stop();
    DeInit();
    initializeView(parentPanel, hub, AnimationType::FADE, Ease::OutSine, Ease::InSine, kFadeSeconds);
    AlertView::ShowActivityIndicator();
    AvatarOptionButton::OnItemUnlock.Add(this, &AvatarCustomizationView::UnlockItem);
    AvatarNarrative::AvatarFTUECompleted.Add(this, &AvatarCustomizationView::OnAvatarFTUECompleted);
    AvatarNarrative::AvatarSkipped.Add(this, &AvatarCustomizationView::OnAvatarFTUESkipped);
    backButton->SetOnClick({this, &AvatarCustomizationView::OnBackPressed});
    teamSelection->SetOnClick({this, &AvatarCustomizationView::OnTeamSelectionPressed});
    // A destination kept from the last opening would otherwise be followed by OnDeactivated if
    // this one closes without Leave.
    nextScreen = NextScreen::NONE;
    performanceImpactUI->Init(hub);
    _avatarPartInfo->Self()->SetActive(false);
    ShowBadges();
    initCoroutine = MainApplication::GetInstance()->StartRoutine(Init());
}

/// Runs on the application, since the screen is still inactive, and so may outlive the screen.
Routine AvatarCustomizationView::Init() {
    // Tested after a wait, because the screen can be destroyed during it and its members must not
    // be touched then.
    const Ref<AvatarCustomizationView> alive = this;
    // Comes before the listing, which sorts by the starter flag and drops hidden items that are
    // still locked; the shirt needs both its flag and its level by then.
    if (!Save().avatarftue) GiveFavoriteShirt();
    for (const Shared<AvatarInventoryData>& item : ListedItems()) {
        AddItemButton(item);
        if (avatarOptionButtons.size() % kButtonsPerFrame == 0) co_await EndOfFrame();
        if (!alive) co_return AlertView::HideActivityIndicator();
    }
    Provider().SetPlayerData();
    ShowFavoriteTeam();
    co_await EndOfFrame();
    // Hidden before the test, so the indicator goes away even when the screen is gone.
    AlertView::HideActivityIndicator();
    if (!alive) co_return;
    AddColorButtons();
    ReportRemovedItems();
    Reveal();
}

// Marks the shirt in the catalogue entry itself, so later readers of the entry see a starter item.
// The flag is set before AddMissingRecord, which then creates the record at level 1; a record
// already at level 0 is raised to 1, and one at level 3 stays at 3.
void AvatarCustomizationView::GiveFavoriteShirt() {
    const Shared<AvatarInventoryData> shirt = FavoriteShirt();
    if (!shirt) return;
    shirt->IsStarterItem = true;
    AddMissingRecord(Provider(), *shirt);
    int& level = Provider().GetPlayerAvatarInventory(shirt->ID)->currentLevel;
    level = std::max(level, 1);
}

/// By rarity, and within one the starter items first.
std::vector<Shared<AvatarInventoryData>> AvatarCustomizationView::ListedItems() const {
    // Works on its own vector, so sorting and erasing leave the provider's order alone. False
    // sorts before true, hence the negated starter flag, and the stable sort keeps catalogue order
    // among equals.
    std::vector<Shared<AvatarInventoryData>> items = Provider().GetAvatarInventoryData();
    std::ranges::stable_sort(items, {},
                             [](const auto& item) { return std::pair(item->subCategory, !item->IsStarterItem); });
    std::erase_if(items, [this](const Shared<AvatarInventoryData>& item) {
        const bool hidden = !item->isVisible && !AvatarItem(Provider(), item).IsUnlocked();
        if (hidden) engine::LogError("Item {} False", item->ID);
        return hidden;
    });
    return items;
}

/// The guidance finds the cards by these names.
void AvatarCustomizationView::AddItemButton(const Shared<AvatarInventoryData>& item) {
    const auto button = Instantiate<AvatarOptionButton>(itemPrefab, itemParent);
    const bool isGuidedShirt = !Save().avatarftue && item == FavoriteShirt();
    button->Self()->SetName(isGuidedShirt ? "FavTeam" : Format("{0}{1}", item->ItemCategory, item->ID));
    button->Init(item, controllerManager);
    avatarOptionButtons.push_back(button);
}

// Groups and parents are paired by index and the shorter list sets the end: with five groups and
// four parents the fifth group gets no buttons. The buttons stay out of avatarOptionButtons, whose
// entries are expected to carry item data.
void AvatarCustomizationView::AddColorButtons() {
    const std::vector<SlotColorConfig>& groups = Provider().GetColorList()->colorconfiguration;
    for (size_t i = 0; i < std::min(groups.size(), itemColorParent.size()); ++i) {
        for (const Shared<CharacterViewColorConfig>& color : groups[i].colors) {
            color->slot = groups[i].slot;
            XDebug::Log(Format("current slot {0} colorId {1}", color->slot, color->colorId), Mask::Game);
            const auto button = Instantiate<AvatarOptionButton>(itemColorPrefab, itemColorParent[i]);
            button->Self()->SetName(Format("{0}{1}", color->slot, color->colorId));
            button->Init(color, controllerManager);
        }
    }
}

void AvatarCustomizationView::ShowFavoriteTeam() {
    if (Save().favoriteTeam.empty()) return XDebug::LogError("No favourite team selected, error", Mask::Game);
    const Shared<TeamConfig> club = getFavoriteTeamsConfig();
    favTeamName->SetText(club ? ToText(club->Team) : "NA");
    UIHelper::ShowOrHide(FavTeamIcon, club ? club->Icon : Picture());
}

// While avatarftue is unset the answer is false without a look at the catalogue, so no slot
// carries a badge during the guidance.
bool AvatarCustomizationView::CheckBadge(ViewSlot slot) const {
    const auto canUnlock = [this](const auto& item) { return AvatarItem(Provider(), item).CanUnlock(); };
    const bool found = Save().avatarftue && std::ranges::any_of(Provider().GetAvatarInventoryData(slot), canUnlock);
    if (found) LogInfo("unlock button in avatar");
    return found;
}

void AvatarCustomizationView::ShowBadges() {
    for (const ViewSlot slot : kViewSlots) avatarInventoryView->SetBadge(slot, CheckBadge(slot));
}

void AvatarCustomizationView::UnlockItem(int id) {
    if (const Shared<AvatarInventoryData> item = Provider().GetAvatarInventoryData(id)) {
        // Recomputed over the whole slot instead of cleared, because a second item there may still
        // be ready to unlock.
        avatarInventoryView->SetBadge(item->ItemCategory, CheckBadge(item->ItemCategory));
    }
}

void AvatarCustomizationView::ReportRemovedItems() {
    const Ref<IAvatarCustomizationController> avatar = controllerManager->getAvatarCustomizationController();
    if (!avatar->GetItemsRemoved()) return;
    // The flag is cleared in the popup's callback and not on showing, so an unanswered message
    // leaves it set for the next opening.
    AlertView::ShowPopupWithOneOption(Translate("Items_Removed_Title"),
                                      Translate("Items_Removed_Message", avatar->GetItemsRemovedValue()),
                                      {avatar, [avatar] { avatar->SetItemsRemoves(false); }});
}

void AvatarCustomizationView::Reveal() {
    preview->SetActive(true);
    ActivateView();
    avatarInventoryView->OnPartClick(ViewSlot::UpperBody);
    if (!_avatarNarrative) return;
    // Without a club there is no shirt for the guidance to point at.
    _avatarNarrative->Self()->SetActive(Save().avatarftue || FavoriteShirt());
    _avatarNarrative->Init();
}

// Guidance without a shirt counts as unguided, so the list starts at the top and scrolls. In the
// guided case scrolling stays off until OnAvatarFTUECompleted turns it on again.
void AvatarCustomizationView::OnActivated() {
    UIBasePanel::OnActivated();
    const bool isGuided = !Save().avatarftue && FavoriteShirt();
    scrollrect->SetVerticalPosition(isGuided ? kGuidedListPosition : kListTop);
    scrollrect->SetVertical(!isGuided);
    CurrencyCounter::RefreshAll();
}

void AvatarCustomizationView::ShowAvatarItem(Ref<AvatarOptionButton> button) {
    _avatarPartInfo->Self()->SetActive(true);
    _avatarPartInfo->Init(button, controllerManager);
}

// ---- Leaving

void AvatarCustomizationView::OnBackPressed() {
    // Leave tests this too, but a second press must be stopped before it raises the guidance
    // events again.
    if (IsClosing()) return;
    AvatarNarrative::OnShowFTUEStep.Raise(AvatarFTUE::END);
    if (Save().avatarftueIndex == AvatarNarrative::kEquipPhase) Save().avatarftueIndex = AvatarNarrative::kUpgradePhase;
    AvatarNarrative::OnHideFTUEStep.Raise();
    Leave(NextScreen::DASHBOARD);
}

void AvatarCustomizationView::Leave(NextScreen next) {
    if (IsClosing()) return;
    nextScreen = next;
    DeactivateView();
}

// The guidance events are dropped as the closing starts, while OnItemUnlock stays connected until
// DeInit. A direct close runs DeInit at once rather than waiting for OnDeactivated.
void AvatarCustomizationView::DeactivateView(bool direct) {
    AvatarNarrative::AvatarFTUECompleted.RemoveAll(this);
    AvatarNarrative::AvatarSkipped.RemoveAll(this);
    UIBasePanel::DeactivateView(direct);
    if (direct) DeInit();
}

void AvatarCustomizationView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    DeInit();
    if (nextScreen == NextScreen::DASHBOARD) ReturnToDashboard(controllerManager);
    if (nextScreen == NextScreen::TEAMSELECTION) {
        OpenScreen<TeamsView>(controllerManager->getViewResource()->TEAMS_UI_PANEL, controllerManager,
                              /*shouldShowProfile=*/false);
    }
}

// Runs before a build as well as after closing, so it has to cope with a screen that is already
// empty. Colour buttons go with their parents' children, as no list holds them.
void AvatarCustomizationView::DeInit() {
    preview->SetActive(false);
    itemParent->DestroyChildren();
    for (const Ref<Object>& swatches : itemColorParent) swatches->DestroyChildren();
    avatarOptionButtons.clear();
    AvatarOptionButton::OnItemUnlock.RemoveAll(this);
}

// ---- Guidance and analytics

void AvatarCustomizationView::OnAvatarFTUECompleted() {
    scrollrect->SetVertical(true);
}

void AvatarCustomizationView::OnAvatarFTUESkipped(int phase) {
    if (phase != AvatarNarrative::kEquipPhase) return;
    if (const Shared<AvatarInventoryData> shirt = FavoriteShirt()) {
        // The shirt is put into the saved outfit before OnItemEquip is raised, so a character that
        // compares itself with the save finds the same item that the event put on. OnBackPressed
        // then moves the phase on and closes.
        Save().playerAvatarData->upperBodyItemId = shirt->ID;
        Provider().SetPlayerData();
        ConfigureCharacter::OnItemEquip.Raise(shirt->ItemCategory, shirt->ItemAssetKey);
    }
    OnBackPressed();
}

// Describes the cards and not the catalogue, so hidden items are left out and a screen without
// cards reports empty lists. An unlocked item 12 that is not worn becomes "(12, 1, 0)", as the
// format prints the flags as numbers.
void AvatarCustomizationView::LogSkinsInfoForAnalytics() {
    const auto listOf = [this](ViewSlot slot) {
        std::vector<std::string> triples;
        for (const Ref<AvatarOptionButton>& button : avatarOptionButtons) {
            if (button->getItemData()->ItemCategory != slot) continue;
            const AvatarItem item = button->Item();
            triples.push_back(
                fmt::format("({}, {:d}, {:d})", button->getItemData()->ID, item.IsUnlocked(), item.IsEquipped()));
        }
        return ToJsonText(triples);
    };
    controllerManager->getAnalyticsController()->TrackEvent("Skins", {{"Heads", listOf(ViewSlot::Head)},
                                                                      {"Tshirts", listOf(ViewSlot::UpperBody)},
                                                                      {"Pants", listOf(ViewSlot::LowerBody)},
                                                                      {"Shoes", listOf(ViewSlot::Shoes)}});
}

}  // namespace strivix
