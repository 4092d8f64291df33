/*
 * Shows one item at a time with its levels, stats and cost, and lets the player equip or upgrade
 * it. Init takes the item's list button, which supplies the pictures and carries out the equipping
 * and upgrading, and redraws everything. A press of upgrade leads to a shortage popup or to a
 * confirmation, and a confirmed upgrade runs through a celebration back into Init. While the
 * player's avatarftue flag is false, the upgrade steps also raise AvatarNarrative events and can
 * switch off a popup's button.
 */
#include "avatar/screen/avatar_part_info.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/localisation_keys.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_generic_two_button_popup.h"
#include "avatar/screen/avatar_level_up.h"
#include "avatar/screen/avatar_narrative.h"
#include "avatar/screen/avatar_option_button.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

using namespace LocalisationKeys;

/// Above what the guidance lifts and below its speech, so that the popup can always be answered.
constexpr int kShortageSortOrder = 18;

std::string LevelText(int level) {
    return fmt::format("{} {}", Translate(LEVEL), level);
}

}  // namespace

/// What the player is told of something that an upgrade lacks.
struct AvatarPartInfo::Shortage {
    // Both callers fill this struct by position, so the order of the fields matters. ShowShortage
    // translates the first three, looks up a picture by the fourth and logs the last as it stands.
    const char* headerKey;
    const char* textKey;
    const char* storeKey;
    const char* imageKey;
    const char* analyticsMessage;
};

ENGINE_COMPONENT(AvatarPartInfo);

void AvatarPartInfo::Describe(Description& description) {
    ENGINE_FIELDS(description, title, item, itemBG, itemPowerup, sliderItemIcon, itemSilderImage, silderPowerText,
                  gearLevelText, currentLevelText, nextLevelText, maxLevelText, powerInfo, upgrade, equipped, cancel);
    ENGINE_FIELDS(description, coinsRequiredText, equipText, itemEquippedTick, upgardeArrow, lockGO, unlockPanelParent,
                  lockPanelParent, inactiveColor, upgradeColor, equipColor, upgradePrefab);
}

void AvatarPartInfo::Init(Ref<AvatarOptionButton> button, IControllerManager* hub) {
    avatarOptionData = button;
    controllerManager = hub;
    cancel->SetOnClick({this, &AvatarPartInfo::OnCancelClick});
    equipped->SetOnClick({this, &AvatarPartInfo::OnEquipClick});
    upgrade->SetOnClick({this, &AvatarPartInfo::OnUpgradeClick});

    const AvatarItem held = button->Item();
    SetBasicInfo(held);
    ShowLevels(held);
    ShowStats(held);
    ShowButtons(held);
}

// ---- Drawing

void AvatarPartInfo::SetBasicInfo(const AvatarItem& held) {
    const AvatarOptionButton& button = *avatarOptionData;
    title->SetText(Translate(button.getItemData()->localizationNameKey));
    item->SetPicture(button.GetIconSprite());
    itemBG->SetColor(button.GetRarityColor());
    itemPowerup->SetPicture(button.GetPerformanceSprite(held.StrongestStat()));
    sliderItemIcon->SetPicture(button.GetSlotSprite());
    silderPowerText->SetText(StickerText(held));
    itemSilderImage->SetFillAmount(held.IsMaxed() ? 0 : held.Progress());
    itemSilderImage->SetColor(button.GetFillBarColor());
    lockGO->SetActive(held.IsLocked());
    lockPanelParent->SetActive(held.IsLocked());
    unlockPanelParent->SetActive(!held.IsLocked());
}

void AvatarPartInfo::ShowLevels(const AvatarItem& held) {
    gearLevelText->SetText(held.IsLocked() ? "" : LevelText(held.Level()));
    // Two columns compare this level with the next. At level 3 of 5 they read 3 and 4; at level 5
    // the first is blank and the second holds 5, with the arrow hidden.
    currentLevelText->SetText(held.IsMaxed() ? "" : LevelText(held.Level()));
    nextLevelText->SetText(LevelText(held.IsMaxed() ? held.Level() : held.Level() + 1));
    maxLevelText->SetText(fmt::format("{} {}", Translate(MAX_LEVEL), held.MaxLevel()));
    upgardeArrow->SetActive(!held.IsMaxed());
}

/// Two levels' stats pair by position. A maxed item shows its own in the second column.
void AvatarPartInfo::ShowStats(const AvatarItem& held) {
    const std::vector<PowerStats>& current = held.Entry().PowerStats;
    const std::vector<PowerStats>& next = held.Entry(held.Level() + 1).PowerStats;
    for (size_t i = 0; i < powerInfo.size(); ++i) {
        const PowerInfo& row = powerInfo[i];
        // With three rows and two stats, the third row is hidden and then skipped, since
        // current[2] would lie past the end. Stats beyond the last row are not drawn.
        row.parent->SetActive(i < current.size());
        if (i >= current.size()) continue;
        row.icon->SetPicture(avatarOptionData->GetPerformanceSprite(current[i].performanceImpact));
        row.currentLevelPowerText->SetText(held.IsMaxed() ? "" : std::to_string(ShownAmount(current[i])));
        // The next level may list fewer stats than this one; a stat without a partner shows 0.
        row.nextLevelPowerText->SetText(std::to_string(i < next.size() ? ShownAmount(next[i]) : 0));
    }
}

void AvatarPartInfo::ShowButtons(const AvatarItem& held) {
    upgrade->Self()->SetActive(!held.IsMaxed());
    // The colour is only a hint: a button in inactiveColor still takes the click, and
    // OnUpgradeClick then explains what is missing.
    upgrade->Self()->Get<Image>()->SetColor(held.HasStickers() && HasCoinsFor(held) ? upgradeColor : inactiveColor);
    coinsRequiredText->SetText(std::to_string(held.Cost()));
    equipped->Self()->Get<Image>()->SetColor(held.IsEquipped() ? inactiveColor : equipColor);
    equipText->SetText(Translate(held.IsEquipped() ? EQUIPPED : EQUIP));
    itemEquippedTick->SetActive(held.IsEquipped());
}

bool AvatarPartInfo::HasCoinsFor(const AvatarItem& held) const {
    return controllerManager->getCurrentPlayerData()->totalCoins >= held.Cost();
}

bool AvatarPartInfo::IsGuided() const {
    // avatarftue is true once the guidance is finished, hence the negation.
    return !controllerManager->getCurrentPlayerData()->avatarftue;
}

// ---- The buttons

void AvatarPartInfo::OnCancelClick() {
    // The stats panel listens to this event to drop its preview and show the outfit as it is.
    OnClose.Raise(avatarOptionData->getItemData()->ID);
    Self()->SetActive(false);
}

void AvatarPartInfo::OnEquipClick() {
    avatarOptionData->EquipItem();
    OnCancelClick();
    AvatarNarrative::OnShowFTUEStep.Raise(AvatarFTUE::FTUE_EQUIP_4);
}

void AvatarPartInfo::OnUpgradeClick() {
    const AvatarItem held = avatarOptionData->Item();
    // Stickers are checked first, so a player short of both hears only about stickers and meets
    // the coin shortage on a later press. These are the checks that UpgardeItem expects its caller
    // to have made.
    if (!held.HasStickers()) return OfferStickers();
    if (!HasCoinsFor(held)) return OfferCoins();
    AskToUpgrade();
}

void AvatarPartInfo::OfferStickers() {
    const Ref<UiGenericTwoButtonPopup> popup =
        ShowShortage({INSUFFICENT_RESOURCES, INSUFFICENT_GAME_STICKERS_FOR_UPGRADE, GET_STICKERS,
                      "Icon_Sticker_Warning", "needStickers"},
                     {avatarOptionData, &AvatarOptionButton::OpenLootBoxStore});
    if (!IsGuided()) return;
    // The guidance sends the player to the store once. One who came back without the stickers is let go until the
    // next visit, as for coins, rather than sent round again.
    if (controllerManager->getCurrentPlayerData()->avatarftueIndex >= AvatarNarrative::kAfterStorePhase) {
        return AvatarNarrative::OnHideFTUEStep.Raise();
    }
    // Only a guided player who has not yet reached the store phase gets here. With the left button
    // off and no cross on the popup, only the other button can answer it.
    popup->GetLeftButton()->SetInteractable(false);
    AvatarNarrative::OnShowFTUEStep.Raise(AvatarFTUE::FTUE_UPGRADE_6);
}

void AvatarPartInfo::OfferCoins() {
    ShowShortage(
        {INSUFFICENT_GAME_COINS, INSUFFICENT_GAME_COINS_FOR_UPGRADE, GET_COINS, "GameCoin_Warning", "needCoins"},
        {avatarOptionData, &AvatarOptionButton::OpenCoinStore});
    // The guidance allows only the upgrade, so a player who cannot pay for it is let go until the next visit.
    if (IsGuided()) AvatarNarrative::OnHideFTUEStep.Raise();
}

Ref<UiGenericTwoButtonPopup> AvatarPartInfo::ShowShortage(const Shortage& shortage, Action openStore) {
    const auto popup = Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(), Self()->Root());
    const Ref<Canvas> canvas = popup->Self()->GetOrAdd<Canvas>();
    canvas->SetSortsItself(true);
    canvas->SetSortOrder(kShortageSortOrder);

    const auto answer = [&](const char* analyticsAction, Action then) {
        // The locals are captured by value because the answer comes after ShowShortage has
        // returned. shortage refers to a temporary of the caller, and this copies the struct
        // itself, not the reference. The id is fixed now too, whatever the panel shows by then.
        return Action(this, [=, this, id = avatarOptionData->getItemData()->ID] {
            popup->Destroy();
            controllerManager->getAnalyticsDataController()->LogEquipmentUpgradeFailed(id, shortage.analyticsMessage,
                                                                                       analyticsAction);
            then();
        });
    };
    popup->Show(Translate(shortage.headerKey), Translate(shortage.textKey), Translate(CANCEL),
                Translate(shortage.storeKey),
                controllerManager->getAddressableController()->getImageData(shortage.imageKey), answer("Cancel", {}),
                answer("ShopScreen", openStore), {}, /*showCross=*/false);
    return popup;
}

void AvatarPartInfo::AskToUpgrade() {
    // The answer and the celebration belong to the item's button: once a rebuilt list has replaced it, they are moot.
    AlertView::ShowPopupWithTwoOptions(Translate(MESSAGE), Translate(DO_YOU_WANT_UPGRADE),
                                       {avatarOptionData, [this] { Upgrade(); }});
    if (!IsGuided()) return;
    // Leaves a guided player only the way forward; Upgrade switches the button on again.
    AlertView::UpdateCancelButtonStatus(false);
    AvatarNarrative::OnShowFTUEStep.Raise(AvatarFTUE::END);
}

/// The first upgrade finishes the guidance in the save that holds the upgrade, so that no restart, even one during
/// the celebration, brings the guidance back. Its last steps still wait for the celebration to end.
void AvatarPartInfo::Upgrade() {
    // Has to be read before the next line sets the flag, after which IsGuided() is false. The
    // celebration's callback carries the value on.
    const bool endsGuidance = IsGuided();
    if (endsGuidance) controllerManager->getCurrentPlayerData()->avatarftue = true;
    avatarOptionData->UpgardeItem();
    Instantiate<AvatarLevelUP>(upgradePrefab, Self()->Root())
        ->Show(avatarOptionData->GetIconSprite(), avatarOptionData->Item().Level(), Translate(TAP_TO_CONTINUE),
               Translate(LEVEL), {avatarOptionData, [this, endsGuidance] { OnUpgradeCelebrated(endsGuidance); }});
    // Undoes the false that AskToUpgrade may have set. It runs for every upgrade, guided or not.
    AlertView::UpdateCancelButtonStatus(true);
}

void AvatarPartInfo::OnUpgradeCelebrated(bool endsGuidance) {
    // The card in the list and this panel are drawn separately, so both need refreshing: Reset
    // redraws the card, and Init below redraws the panel.
    avatarOptionData->Reset();
    if (endsGuidance) {
        // AskToUpgrade has already raised END once for this upgrade; this is the second time, and
        // AvatarFTUECompleted follows it.
        AvatarNarrative::OnShowFTUEStep.Raise(AvatarFTUE::END);
        AvatarNarrative::AvatarFTUECompleted.Raise();
    }
    Init(avatarOptionData, controllerManager);
}

}  // namespace strivix
