/*
 * Drives one button that serves either as an item's card or as a colour's swatch, depending on
 * which Init it was given. A card keeps `data` and redraws itself from the player's inventory; a
 * swatch keeps `colorConfig` and only shows whether it is chosen. Clicks change the player's data
 * or raise static events, and through those events the other buttons learn of an equipped item, an
 * opened one or a chosen colour. The handlers are tied to being enabled, and each ignores a button
 * of the other kind.
 */
#include "avatar/screen/avatar_option_button.h"

#include "app/i_controller_manager.h"
#include "app/localisation_keys.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/ui_helper.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "avatar/avatar_customization_view.h"
#include "avatar/configure_character.h"
#include "avatar/screen/avatar_narrative.h"
#include "economy/shop/store_view.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/common/navigation.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

void GuideToOpenedItem(int phase, const AvatarItem& item) {
    if (phase == AvatarNarrative::kEquipPhase) return AvatarNarrative::OnShowFTUEStep.Raise(AvatarFTUE::FTUE_EQUIP_3);
    // A locked or maxed item has no upgrade button to point at, and the items that have one may sit under another
    // tab: the guidance steps aside until the player opens an item that can be upgraded.
    if (item.IsLocked() || item.IsMaxed()) return AvatarNarrative::OnHideFTUEStep.Raise();
    AvatarNarrative::OnShowFTUEStep.Raise(phase == AvatarNarrative::kUpgradePhase ? AvatarFTUE::FTUE_UPGRADE_4
                                                                                  : AvatarFTUE::FTUE_UPGRADE_5);
}

}  // namespace

// An item at its top level shows a green caption in place of a count; another shows the stickers
// held against those required, such as 3/10.
std::string StickerText(const AvatarItem& item) {
    if (item.IsMaxed()) return "<color=#00FF00>" + Translate(LocalisationKeys::MAXED);
    return fmt::format("{}/{}", item.Stickers(), item.RequiredStickers());
}

ENGINE_COMPONENT(AvatarOptionButton);

void AvatarOptionButton::Describe(Description& description) {
    ENGINE_FIELDS(description, m_Button, m_Image, m_checkImage, m_greenBg, m_ButtonBg, powerIcon, levelGO, levelText,
                  lockedGO, unlockButton, unlockText, notficationBadge, upgradeGO, collectableIcon, progressbarImage,
                  progressText, upgradeArrow, performanceSprite, slotSprite, rarityColor, _completeColor,
                  _uncompleteColor);
}

void AvatarOptionButton::OnEnable() {
    OnColorSelectionChange.Add(this, &AvatarOptionButton::OnColorSelectionChanged);
    ConfigureCharacter::OnItemEquip.Add(this, &AvatarOptionButton::Reset);
    OnItemSelected.Add(this, &AvatarOptionButton::Reset);
    // Catches up with changes made while the handlers were off. On a first enable before Init
    // there is no item yet, and Reset returns at once.
    Reset();
}

void AvatarOptionButton::OnDisable() {
    // The events are static and outlive the button, so its handlers must be taken off them.
    OnColorSelectionChange.RemoveAll(this);
    ConfigureCharacter::OnItemEquip.RemoveAll(this);
    OnItemSelected.RemoveAll(this);
}

// ---- An item's card

void AvatarOptionButton::Init(Shared<AvatarInventoryData> item, IControllerManager* hub) {
    data = std::move(item);
    controllerManager = hub;
    playfabDataProvider = hub->getPlayfabDataProvider();
    AddItemToUserInventory();
    m_Button->SetOnClick({this, &AvatarOptionButton::OnInfoClicked});
    unlockButton->SetOnClick({this, &AvatarOptionButton::OnUnlockClick});
    Reset();
}

void AvatarOptionButton::Reset() {
    if (!data) return;
    // One reading of the item feeds all three steps, so the lock, the level and the progress agree
    // with each other.
    const AvatarItem item = Item();
    SetBasicInfo(item);
    ShowLock(item);
    ShowProgress(item);
}

Picture AvatarOptionButton::GetIconSprite() const {
    return controllerManager->getAddressableController()->getImageData(data->IconAssetKey);
}

void AvatarOptionButton::SetBasicInfo(const AvatarItem& item) {
    // Reset runs at every equip and selection, so the icon is fetched only while there is none. A
    // card therefore has to stay with one item.
    if (!m_Image->GetPicture()) m_Image->SetPicture(GetIconSprite());
    powerIcon->SetPicture(GetPerformanceSprite(item.StrongestStat()));
    levelGO->SetActive(!item.IsLocked());
    levelText->SetText(fmt::format("{} {}", Translate(LocalisationKeys::LEVEL), item.Entry().levelNo));
    m_checkImage->SetActive(item.IsEquipped());
}

void AvatarOptionButton::ShowLock(const AvatarItem& item) {
    // Only an item that is locked and cannot be unlocked yet is dimmed. The tint multiplies the
    // rarity colour, so (1, 0.8, 0.2) becomes (0.5, 0.4, 0.1), while white leaves it as it is.
    const Color tint = item.IsLocked() && !item.CanUnlock() ? kLockedTint : kWhite;
    m_ButtonBg->SetColor(GetRarityColor() * tint);
    m_Image->SetColor(tint);
    powerIcon->SetColor(tint);
    lockedGO->SetActive(item.IsLocked());
    unlockButton->Self()->SetActive(item.CanUnlock());
    unlockText->SetText(Translate(LocalisationKeys::UNLOCK));
    notficationBadge->SetActive(item.CanUnlock());
}

void AvatarOptionButton::ShowProgress(const AvatarItem& item) {
    // The progress gives way to the unlock button while an unlock is on offer.
    upgradeGO->SetActive(!item.CanUnlock());
    collectableIcon->SetPicture(GetSlotSprite());
    progressText->SetText(StickerText(item));
    progressbarImage->SetFillAmount(item.IsMaxed() ? 0 : item.Progress());
    progressbarImage->SetColor(GetFillBarColor());
    // The arrow depends on stickers and level alone; the price in coins plays no part in it.
    upgradeArrow->SetActive(item.IsUnlocked() && item.HasStickers() && !item.IsMaxed());
}

void AvatarOptionButton::OnInfoClicked() {
    // While an item can be unlocked, its card does not open; the unlock button is the way forward.
    if (Item().CanUnlock()) return;
    OnItemSelected.Raise(data->ID);
    Screen()->ShowAvatarItem(this);
    // Comes last, so that the guidance starts once the item has been opened.
    GuideToOpenedItem(controllerManager->getCurrentPlayerData()->avatarftueIndex, Item());
}

void AvatarOptionButton::OnUnlockClick() {
    if (!Item().CanUnlock()) return;
    // An unlock writes the item's next state just as an upgrade does, but takes no coins.
    playfabDataProvider->SetPlayerAvatarInventory(Item().Stepped(), /*setRemote=*/true);
    OnItemUnlock.Raise(data->ID);
    // Cards do not listen to OnItemUnlock, so this one redraws itself.
    Reset();
}

void AvatarOptionButton::EquipItem() {
    // A reference into the player's record: assigning to it below changes the outfit in place.
    // Until then it holds the item worn before, which is why the edit is logged first.
    int& worn = ItemIn(*playfabDataProvider->GetPlayerAvatarData(), data->ItemCategory);
    // An empty slot reports an empty item before; an item that the catalogue has lost has nothing to report.
    if (worn == PlayerAvatarData::kNoItem || playfabDataProvider->GetAvatarInventoryData(worn)) {
        controllerManager->getAnalyticsDataController()->LogAvatarEdited(worn, data->ID);
    }
    worn = data->ID;
    playfabDataProvider->SetPlayerData();
    // Raised after the record has changed, because the cards redraw in answer: the old item's card
    // loses its check mark and this one gains it.
    ConfigureCharacter::OnItemEquip.Raise(data->ItemCategory, data->ItemAssetKey);
}

void AvatarOptionButton::UpgardeItem() {
    // Taken before anything is written, so the cost and the next state both derive from the level
    // that the player is upgrading from.
    const AvatarItem item = Item();
    controllerManager->getAnalyticsDataController()->LogEquipmentUpgraded(data->ID);
    // Coins are spent by adding a negative amount.
    playfabDataProvider->AddCoins(-item.Cost(), fmt::format("Item upgrade {}", data->ID));
    playfabDataProvider->SetPlayerAvatarInventory(item.Stepped(), /*setRemote=*/true);
    OnItemUpgrade.Raise(data->ID);
    UIHelper::PlaySound(AudioSoundKey::Item_Upgrade);
}

void AvatarOptionButton::OpenLootBoxStore() {
    StrivixPlayerData& save = *controllerManager->getCurrentPlayerData();
    // Going to the store moves the upgrade phase on, from 1 to 2, so the next visit starts at
    // FTUE_UPGRADE_7. In any other phase the index stays.
    if (save.avatarftueIndex == AvatarNarrative::kUpgradePhase)
        save.avatarftueIndex = AvatarNarrative::kAfterStorePhase;
    OpenStore(StoreWindow::LOOTBOX, /*withGuidance=*/!save.shopftue);
}

void AvatarOptionButton::OpenStore(StoreWindow window, bool withGuidance) {
    Screen()->DeactivateView();
    OpenScreen<StoreView>(controllerManager->getViewResource()->STORE_VIEW, controllerManager, window, Action(),
                          std::string(), withGuidance);
}

Ref<AvatarCustomizationView> AvatarOptionButton::Screen() const {
    // Looked up through the parents on each call, so a card must sit below the screen's object in
    // the hierarchy.
    return Self()->GetInParent<AvatarCustomizationView>();
}

// ---- A colour's swatch

void AvatarOptionButton::Init(Shared<CharacterViewColorConfig> color, IControllerManager* hub) {
    XDebug::Log(Format("button current slot {0} colorId {1}", color->slot, color->colorId), Mask::Game);
    colorConfig = color;
    playfabDataProvider = hub->getPlayfabDataProvider();
    m_Button->SetOnClick({this, &AvatarOptionButton::OnColorClick});
    // A text that is no colour leaves the image's own colour and is logged, whereas HexCodeToColor
    // would give white.
    if (const std::optional<Color> swatch = ParseColor(color->colorHexCode)) {
        m_Image->SetColor(*swatch);
    } else {
        XDebug::Log(Format("not parsed {0}color id {1}", color->colorHexCode, color->colorId), Mask::Game);
    }
    // The first mark comes from the save; later ones follow the event.
    ShowChosen(IsColorAssigned());
}

bool AvatarOptionButton::IsColorAssigned() const {
    // Only skin and hair have a chosen colour to compare with; a swatch for another slot starts
    // unmarked.
    if (colorConfig->slot != ColorSlot::Skin && colorConfig->slot != ColorSlot::Hair) return false;
    const auto chosen = playfabDataProvider->GetPlayerColorData(colorConfig->slot);
    return chosen && chosen->colorId == colorConfig->colorId;
}

void AvatarOptionButton::OnColorClick() {
    // The choice is not written here but left to the event's handlers, so the event has to come
    // before the data is saved.
    OnColorSelectionChange.Raise(colorConfig);
    playfabDataProvider->SetPlayerData();
}

void AvatarOptionButton::OnColorSelectionChanged(Shared<CharacterViewColorConfig> color) {
    // Only swatches of the same slot react, so choosing a hair colour leaves the mark on the skin
    // colour. Item cards have no `colorConfig` and stop at the first test.
    if (colorConfig && colorConfig->slot == color->slot) ShowChosen(color == colorConfig);
}

void AvatarOptionButton::ShowChosen(bool chosen) {
    m_checkImage->SetActive(chosen);
    m_greenBg->SetActive(chosen);
}

}  // namespace strivix
