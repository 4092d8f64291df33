#pragma once

#include "app/common.h"
#include "economy/club/star_helpers.h"

namespace strivix {

/// One of the two places in the team.
class StarSlot : public Component {
public:
    // A tap raises them in this order; the last only for an empty slot while a bench star is chosen.
    static inline Event<int /*slotUniqueID*/> OnUniqueID;
    static inline Event<int /*starId*/> OnStarSlotSelected;
    static inline Event<int /*benchStarId*/> OnExchangeSelected;

    // Both leave it unselected.
    void Init(IControllerManager* controllerManager, const StarPlayerData& star);
    void InitEmpty(IControllerManager* controllerManager, Picture bgSprite, Picture bgHighlightSprite);

    /// kNoStar while it is empty.
    int StarID() const { return starID; }
    int UniqueID() const { return slotUniqueID; }
    void SetIsSelected(bool selected);
    /// The mark with which the guidance points at it.
    void SetSelectedActive(bool active) { _selected->SetActive(active); }

    void Describe(Description& description) override;

private:
    void Reset(IControllerManager* controllerManager, Picture bgSprite, Picture bgHighlightSprite);
    void OnStarSlotClick();

    Ref<Image> starImage;
    Ref<Image> starBGImage;
    Ref<Label> starName;
    Ref<Button> starBtn;
    int slotUniqueID = 0;
    Ref<Object> _selected;
    Ref<Object> frame;  ///< Shown while it is selected.

    IControllerManager* _controllerManager = nullptr;
    int starID = kNoStar;
    Picture normalSprite, highlightSprite;
};

}  // namespace strivix
